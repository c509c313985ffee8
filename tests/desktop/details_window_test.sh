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

# The hotkey is the program's once the main window shows; it may come a moment later.
open_details() { xdotool key ctrl+alt+d; harness_has_window 'Colour Details'; }
harness_wait 10 open_details || harness_fail "Ctrl+Alt+D opens no window titled 'Colour Details'"
harness_find_window 'Colour Details'
details=$HARNESS_WINDOW
read -r dx dy _ _ < <(harness_geometry "$details")
((dx >= mx + mw)) || harness_fail "the window opens at $dx, over the main window (its right edge at $((mx + mw)))"

# The window's picture enlarged three times, as tesseract reads small text badly.
shoot_details() {
    import -window "$details" "$HARNESS_DIR/details.png"
    convert "$HARNESS_DIR/details.png" -resize 300% "$HARNESS_DIR/details3.png"
}
shows() {
    shoot_details
    local text
    # tesseract reads a 0 beside letters as an O.
    text=$(harness_ocr "$HARNESS_DIR/details3.png" | tr O 0)
    local want
    for want in "$@"; do [[ $text == *"${want//O/0}"* ]] || return 1; done
}
# box WORD [ROW_WORD]: the centre of WORD on the screen, on the row of ROW_WORD if given.
box() {
    tesseract "$HARNESS_DIR/details3.png" - tsv 2>/dev/null | awk -F'\t' -v word="$1" -v row="${2:-}" -v x0="$dx" -v y0="$dy" '
        $12 != "" { words[NR] = $12; top[NR] = $8; mid[NR] = $8 + $10 / 2; left[NR] = $7 + $9 / 2 }
        END {
            want = -1
            if (row != "") for (i in words) if (words[i] == row) want = mid[i]
            for (i in words) if (words[i] == word && (want < 0 || (mid[i] - want) ^ 2 < 100)) {
                printf "%d %d\n", x0 + left[i] / 3, y0 + mid[i] / 3; exit
            }
        }'
}
clipboard_is() { [[ $(xclip -selection clipboard -o 2>/dev/null) == "$1" ]]; }
clear_clipboard() { printf 'nothing' | xclip -selection clipboard -i; }

harness_wait 20 shows '#1A2B3C' 'rgb(26, 43, 60)' '14.43:1, AAA' '1 pixel' ||
    harness_fail "the window does not show the colour under the pointer: $(harness_ocr "$HARNESS_DIR/details3.png" | tr '\n' '|')"
harness_keep_shot "$HARNESS_DIR/details.png" details-window

# The first Copy is the #RRGGBB line's; a double-click on rgb(...) copies that line.
read -r bx by < <(box Copy '#RRGGBB') || harness_fail "no Copy button on the #RRGGBB line"
clear_clipboard
xdotool mousemove "$bx" "$by" click 1
harness_wait 10 clipboard_is '#1A2B3C' || harness_fail "the Copy button does not copy '#1A2B3C': '$(xclip -selection clipboard -o)'"
read -r vx vy < <(box 'rgb(26,') || harness_fail "no rgb(...) value read"
sleep 0.6  # past the double-click time since the click on the button
xdotool mousemove "$vx" "$vy" click --repeat 2 --delay 80 1
harness_wait 10 clipboard_is 'rgb(26, 43, 60)' || harness_fail "a double-click does not copy 'rgb(26, 43, 60)': '$(xclip -selection clipboard -o)'"

# The reference from the hotkey, over yellow; the contrast line measures the live colour on it.
xdotool mousemove 900 100
harness_wait 10 shows 'rgb(255, 255, 0)' || harness_fail "the window does not follow the pointer"
xdotool key ctrl+alt+r
xdotool mousemove 600 600
harness_wait 20 shows '#1A2B3C on #FFFF00' '13.44:1, AAA' ||
    harness_fail "the contrast is not measured against the reference: $(harness_ocr "$HARNESS_DIR/details3.png" | tr '\n' '|')"
read -r cx cy < <(box Copy Contrast) || harness_fail "no Copy button on the Contrast line"
clear_clipboard
xdotool mousemove "$cx" "$cy" click 1
harness_wait 10 clipboard_is '#1A2B3C on #FFFF00: 13.44:1, AAA' ||
    harness_fail "the contrast's Copy gives '$(xclip -selection clipboard -o)'"

# The keyboard: the window activated, the Contrast line's Copy just clicked keeps the focus;
# it is the last button, so Tab goes round to the first, and Enter presses it.
xdotool mousemove 600 600
harness_wait 10 shows '#1A2B3C on #FFFF00'
clear_clipboard
xdotool windowactivate --sync "$details"
harness_wait 10 harness_has_keyboard "$details" || harness_fail "the window does not take the keyboard when activated"
xdotool key Tab key Return
harness_wait 10 clipboard_is '#1A2B3C' || harness_fail "Enter on the first button does not copy '#1A2B3C': '$(xclip -selection clipboard -o)'"

# Moved by the user, closed with Escape, opened again where it was.
xdotool windowmove "$details" 420 300
moved_to() { [[ $(harness_geometry "$details" | cut -d' ' -f1-2) != "$dx $dy" ]]; }
harness_wait 10 moved_to || harness_fail "the window did not move"
read -r px py _ _ < <(harness_geometry "$details")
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
