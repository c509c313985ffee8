#!/usr/bin/env bash
# The Colour Details window on the real desktop: Ctrl+Alt+D opens it beside the main window
# with the colour under the pointer in its lines (read by OCR), a Copy button, a double-click
# and Enter on the focused button put a line on the CLIPBOARD selection, Ctrl+Alt+R sets the
# reference that the contrast line measures against, Escape closes it, it opens again where
# it was, and its place and the reference are kept in the settings at the end. With
# HARNESS_SHOTS set, the window is kept as a picture.
#
# usage: details_window_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: details_window_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/details_window.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' -fill '#FFFF00' -draw 'rectangle 850,0 1023,200' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"

xdotool mousemove 600 600
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
read -r mx _ mw _ < <(harness_geometry "$HARNESS_WINDOW")

# The start registers the hotkeys before the main window maps.
xdotool key ctrl+alt+d
harness_wait 10 harness_has_window 'Colour Details' || harness_fail "Ctrl+Alt+D opens no window titled 'Colour Details'"
harness_find_window 'Colour Details'
details_found "$HARNESS_WINDOW"
((DETAILS_X >= mx + mw)) || harness_fail "the window opens at $DETAILS_X, over the main window (its right edge at $((mx + mw)))"

clipboard_is() { [[ $(xclip -selection clipboard -o 2>/dev/null) == "$1" ]]; }
clear_clipboard() { printf 'nothing' | xclip -selection clipboard -i; }

harness_wait 20 details_shows '#1A2B3C' 'rgb(26, 43, 60)' '14.43:1, AAA' '1 pixel' ||
    harness_fail "the window does not show the colour under the pointer: $(details_text | tr '\n' '|')"
harness_keep_shot "$DETAILS_SHOT" details-window

# The first Copy is the #RRGGBB line's; a double-click on rgb(...) copies that line.
read -r bx by < <(details_box Copy '#RRGGBB') || harness_fail "no Copy button on the #RRGGBB line"
clear_clipboard
xdotool mousemove "$bx" "$by" click 1
harness_wait 10 clipboard_is '#1A2B3C' || harness_fail "the Copy button does not copy '#1A2B3C': '$(xclip -selection clipboard -o)'"
read -r vx vy < <(details_box 'rgb(26,') || harness_fail "no rgb(...) value read"
sleep 0.6  # past the double-click time since the click on the button
xdotool mousemove "$vx" "$vy" click --repeat 2 --delay 80 1
harness_wait 10 clipboard_is 'rgb(26, 43, 60)' || harness_fail "a double-click does not copy 'rgb(26, 43, 60)': '$(xclip -selection clipboard -o)'"

# The reference from the hotkey, over yellow; the contrast line measures the live colour on it.
xdotool mousemove 900 100
harness_wait 10 details_shows 'rgb(255, 255, 0)' || harness_fail "the window does not follow the pointer"
xdotool key ctrl+alt+r
xdotool mousemove 600 600
harness_wait 20 details_shows '#1A2B3C on #FFFF00' '13.44:1, AAA' ||
    harness_fail "the contrast is not measured against the reference: $(details_text | tr '\n' '|')"
read -r cx cy < <(details_box Copy Contrast) || harness_fail "no Copy button on the Contrast line"
clear_clipboard
xdotool mousemove "$cx" "$cy" click 1
harness_wait 10 clipboard_is '#1A2B3C on #FFFF00: 13.44:1, AAA' ||
    harness_fail "the contrast's Copy gives '$(xclip -selection clipboard -o)'"

# The keyboard: the window activated, the Contrast line's Copy just clicked keeps the focus;
# it is the last button, so Tab goes round to the first, and Enter presses it.
xdotool mousemove 600 600
harness_wait 10 details_shows '#1A2B3C on #FFFF00'
clear_clipboard
xdotool windowactivate --sync "$DETAILS_WINDOW"
harness_wait 10 harness_has_keyboard "$DETAILS_WINDOW" || harness_fail "the window does not take the keyboard when activated"
xdotool key Tab key Return
harness_wait 10 clipboard_is '#1A2B3C' || harness_fail "Enter on the first button does not copy '#1A2B3C': '$(xclip -selection clipboard -o)'"

# Moved by the user, closed with Escape, opened again where it was.
xdotool windowmove "$DETAILS_WINDOW" 420 100
moved_to() { [[ $(harness_geometry "$DETAILS_WINDOW" | cut -d' ' -f1-2) != "$DETAILS_X $DETAILS_Y" ]]; }
harness_wait 10 moved_to || harness_fail "the window did not move"
read -r px py _ _ < <(harness_geometry "$DETAILS_WINDOW")
xdotool key Escape
harness_wait_gone 'Colour Details'
xdotool key ctrl+alt+d
harness_find_window 'Colour Details'
reopened_at() { [[ $(harness_geometry "$HARNESS_WINDOW" | cut -d' ' -f1-2) == "$px $py" ]]; }
harness_wait 10 reopened_at || harness_fail "the window opens again at $(harness_geometry "$HARNESS_WINDOW"), not at $px $py"

kill -TERM "$lentix_pid"
wait "$lentix_pid" || true
settings=$XDG_CONFIG_HOME/lentix/settings.reg
grep -q '"ReferenceColour"="#FFFF00"' "$settings" || harness_fail "the reference is not kept: $(grep Reference "$settings")"
grep -q '"DetailsLeft"=' "$settings" || harness_fail "the window's place is not kept"
echo "PASS"
