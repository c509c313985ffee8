#!/usr/bin/env bash
# A click on the swatch puts the colour's exact text on the CLIPBOARD selection, which the
# program keeps serving to other clients; the end by SIGTERM keeps the format and the recent
# colours in the settings file. The program's own windows are never sampled: the menu's Copy
# Colour and the swatch copy the colour last sampled outside them. With HARNESS_SHOTS set, the popup menu with its "Colour
# Format" and "Recent Colours" submenus open are kept as pictures. The copy hotkey copies the
# colour under the pointer away from the window, and so it does with the window in the tray,
# where the hold hotkey holds the pixel under the pointer then.
#
# usage: copy_colour_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: copy_colour_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' -fill '#C0FFEE' -draw 'rectangle 800,0 1023,767' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"

xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
read -r wx wy _ _ < <(harness_geometry "$window")
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
swatch_x=$((wx + sx + sw / 2)) swatch_y=$((wy + sy + sh / 2))

swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" "$swatch_x" "$swatch_y") == "$1" ]]
}
harness_wait 10 swatch_shows "26 43 60" || harness_fail "the swatch does not show the colour under the pointer"

# The program never samples its own windows: over the Move button, and while the menu is
# open, the readouts keep the colour last sampled outside, which the menu's Copy Colour and a
# click on the swatch copy.
clipboard_is() { [[ $(xclip -o -selection clipboard) == "$1" ]]; }
read -r mx my _ < <(harness_ini "$ini" General Move | tr ',' ' ')
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
harness_find_popup "$lentix_pid"
xdotool key p
harness_wait 10 clipboard_is "#1A2B3C" ||
    harness_fail "the menu's Copy Colour put '$(xclip -o -selection clipboard 2>&1)' on the clipboard, not '#1A2B3C'"
printf 'other' | xclip -selection clipboard
harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
xdotool mousemove --sync "$swatch_x" "$swatch_y" click 1
harness_wait 10 clipboard_is "#1A2B3C" ||
    harness_fail "the clipboard holds '$(xclip -o -selection clipboard 2>&1)', not '#1A2B3C'"
harness_screenshot "$HARNESS_DIR/copied.png"
harness_keep_shot "$HARNESS_DIR/copied.png" copy_colour_copied

# The menu from the Move button, its submenu of formats opened from the keyboard.
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
harness_find_popup "$lentix_pid"
xdotool key Down Down Down Down Right
sleep 0.5  # the submenu's opening has no state of its own to wait for; the picture is only looked at
harness_screenshot "$HARNESS_DIR/menu.png"
harness_keep_shot "$HARNESS_DIR/menu.png" copy_colour_menu
xdotool key Left Down Right
sleep 0.5
harness_screenshot "$HARNESS_DIR/recent.png"
harness_keep_shot "$HARNESS_DIR/recent.png" copy_colour_recent
xdotool key Escape Escape

# Ctrl+Alt+C with the pointer elsewhere copies the colour under it.
xdotool mousemove 900 400
harness_wait 10 swatch_shows "192 255 238" || harness_fail "the swatch does not follow the pointer to #C0FFEE"
xdotool key ctrl+alt+c
harness_wait 10 clipboard_is "#C0FFEE" ||
    harness_fail "after Ctrl+Alt+C the clipboard holds '$(xclip -o -selection clipboard 2>&1)', not '#C0FFEE'"

# Minimized to the tray, the hotkey still copies the colour under the pointer.
read -r nx ny nw nh _ < <(harness_ini "$ini" General Minimize | tr ',' ' ')
xdotool mousemove --sync $((wx + nx + nw / 2)) $((wy + ny + nh / 2)) click 1
window_hidden() { xwininfo -id "$window" | grep -q 'Map State: IsUnMapped'; }
harness_wait 10 window_hidden || harness_fail "Minimize did not hide the window"
printf 'other' | xclip -selection clipboard
harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
xdotool mousemove 100 400 key ctrl+alt+c
harness_wait 10 clipboard_is "#1A2B3C" ||
    harness_fail "in the tray Ctrl+Alt+C left '$(xclip -o -selection clipboard 2>&1)' on the clipboard, not '#1A2B3C'"
# There Ctrl+Alt+H holds the pixel under the pointer at that moment, which Ctrl+Alt+C copies.
xdotool mousemove --sync 900 400 key ctrl+alt+h
xdotool mousemove --sync 100 400 key ctrl+alt+c
harness_wait 10 clipboard_is "#C0FFEE" ||
    harness_fail "the hold made in the tray copied '$(xclip -o -selection clipboard 2>&1)', not the held '#C0FFEE'"

settings=$XDG_CONFIG_HOME/lentix/settings.reg
kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "after SIGTERM the program exited with status $status"
for value in '"CopyFormat"="#RRGGBB"' '"RecentColours"="#C0FFEE,#1A2B3C"'; do
    grep -qxF "$value" "$settings" || harness_fail "$value is not in the settings file:
$(cat "$settings")"
done
echo "PASS: copy the colour (the CLIPBOARD selection, the hotkey away from the window and in the tray, the settings)"
