#!/usr/bin/env bash
# The keyboard goes where the user clicks. A key catcher, as a terminal would, has the
# keyboard before the program starts and keeps it through the start; a click on the main
# window gives the keyboard to the program, where Ctrl+C copies the colour shown, + and the
# keypad's - step the zoom, Escape is taken, and the catcher hears none of them; the shade
# window rolled up and unrolled keeps the keyboard with the program. With
# HARNESS_SHOTS set, the window after + is kept as a picture.
#
# usage: main_keys_test.sh path/to/lentix path/to/key_grabber
set -euo pipefail

lentix=${1:?usage: main_keys_test.sh path/to/lentix path/to/key_grabber}
grabber=${2:?usage: main_keys_test.sh path/to/lentix path/to/key_grabber}
. "$(dirname "$0")/harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"

harness_spawn "$grabber" catch-keys 700 100 >"$HARNESS_DIR/caught"
harness_find_window "Key catcher"
catcher=$HARNESS_WINDOW
read -r cx cy _ < <(harness_geometry "$catcher")
((cx >= 400)) || harness_fail "the key catcher lies at ($cx, $cy), where the program may cover it"
xdotool mousemove $((cx + 50)) $((cy + 50)) click 1
harness_wait 10 harness_has_keyboard "$catcher" || harness_fail "a click did not give the key catcher the keyboard"
caught() { grep -c '^key ' "$HARNESS_DIR/caught" || true; }
xdotool key x
harness_wait 10 test "$(caught)" -eq 1 || harness_fail "the key catcher did not hear x"

xdotool mousemove 300 500
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
main=$HARNESS_WINDOW
read -r wx wy _ < <(harness_geometry "$main")
shown_whole() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + 60)) $((wy + 80))) == "26 43 60" ]]
}
harness_wait 10 shown_whole || harness_fail "the view does not show the desktop"
harness_has_keyboard "$catcher" || harness_fail "the program took the keyboard as it started: $(xdotool getwindowfocus)"

# Over the view, where a click starts nothing else; then the pointer goes back to the desktop.
xdotool mousemove $((wx + 60)) $((wy + 80)) click 1
harness_wait 10 harness_has_keyboard "$main" || harness_fail "a click on the main window did not give it the keyboard"
xdotool mousemove 300 500
printf 'other' | xclip -selection clipboard
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
xdotool key ctrl+c
harness_wait 10 clipboard_is "#1A2B3C" ||
    harness_fail "after Ctrl+C the clipboard holds '$(xclip -o -selection clipboard 2>&1)', not '#1A2B3C'"

read -r zx zy zw zh _ < <(harness_ini "$ini" General Zoom | tr ',' ' ')
zoom_readout() {
    harness_screenshot "$HARNESS_DIR/zoom.png"
    harness_pixels "$HARNESS_DIR/zoom.png" "${zw}x${zh}+$((wx + zx))+$((wy + zy))" | md5sum
}
at_100=$(zoom_readout)
readout_is_not() { [[ $(zoom_readout) != "$1" ]]; }
xdotool key plus
harness_wait 10 readout_is_not "$at_100" || harness_fail "+ did not change the zoom readout"
harness_keep_shot "$HARNESS_DIR/zoom.png" main_keys_plus
readout_is() { [[ $(zoom_readout) == "$1" ]]; }
xdotool key KP_Subtract
harness_wait 10 readout_is "$at_100" || harness_fail "the keypad's - did not bring the zoom back"
xdotool key Escape
harness_has_keyboard "$main" || harness_fail "the main window lost the keyboard: $(xdotool getwindowfocus)"

# Rolled up by Shade and unrolled by a double-click, the program keeps the keyboard: the
# window shown in place of the one clicked takes it over.
read -r sx sy sw sh _ < <(harness_ini "$ini" General Shade | tr ',' ' ')
xdotool mousemove $((wx + sx + sw / 2)) $((wy + sy + sh / 2)) click 1
main_hidden() { xwininfo -id "$main" | grep -q 'Map State: IsUnMapped'; }
harness_wait 10 main_hidden || harness_fail "Shade did not roll the window up"
harness_find_window ':: Lentix ::'
shade=$HARNESS_WINDOW
harness_wait 10 harness_has_keyboard "$shade" || harness_fail "the shade window did not take the keyboard: $(xdotool getwindowfocus)"
read -r hx hy _ < <(harness_geometry "$shade")
sleep 0.6  # longer than the double-click time since the click on Shade
xdotool mousemove $((hx + 5)) $((hy + 5)) click --repeat 2 --delay 80 1
harness_wait 10 harness_has_keyboard "$main" || harness_fail "unrolled, the main window does not have the keyboard: $(xdotool getwindowfocus)"
xdotool mousemove 300 500
read -r cx0 cy0 cw0 ch0 _ < <(harness_ini "$ini" General Color | tr ',' ' ')
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + cx0 + cw0 / 2)) $((wy + cy0 + ch0 / 2))) == "$1" ]]
}
harness_wait 10 swatch_shows "26 43 60" || harness_fail "unrolled, the swatch does not show the colour under the pointer"
printf 'other' | xclip -selection clipboard
harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
xdotool key ctrl+c
harness_wait 10 clipboard_is "#1A2B3C" || harness_fail "unrolled, Ctrl+C left '$(xclip -o -selection clipboard 2>&1)' on the clipboard"
# The catcher's window hears a key typed there, so it would have heard these.
xdotool mousemove $((cx + 50)) $((cy + 50)) click 1
harness_wait 10 harness_has_keyboard "$catcher" || harness_fail "a click did not give the keyboard back to the catcher"
xdotool key y
harness_wait 10 test "$(caught)" -eq 2 || harness_fail "the key catcher heard $(caught) keys, not x and y: $(grep '^key ' "$HARNESS_DIR/caught" | tr '\n' ' ')"
echo "PASS: keys go to the window clicked (Ctrl+C, +, the keypad's -, Escape), not to the application that had them"
