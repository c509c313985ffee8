#!/usr/bin/env bash
# The Move button on the real desktop: a press on it, a move of the pointer and the release
# move the window by as much, through the window manager's move or, with no window manager,
# by the program itself; a press and release without moving leaves the window where it is,
# and moving the pointer afterwards does not drag it. The place the form learnt is the one
# the settings keep when the desktop ends the program (SIGTERM).
#
# usage: move_button_test.sh path/to/lentix [--no-wm]
set -euo pipefail

lentix=${1:?usage: move_button_test.sh path/to/lentix [--no-wm]}
. "$(dirname "$0")/harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r mx my mw mh _ < <(harness_ini "$ini" General Move | tr ',' ' ')

harness_init
harness_start_x 1024x768x24
[[ ${2:-} == --no-wm ]] || harness_start_wm
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
place() { harness_geometry "$window" | cut -d' ' -f1-2; }
no_popup() { ! harness_popup_of "$lentix_pid" >/dev/null; }
read -r x0 y0 < <(place)

# expect_place X Y WHAT: waits for the window to settle at (X, Y).
expect_place() { harness_wait 10 place_is "$1" "$2" || harness_fail "$3: the window is at $(place), not $1 $2"; }
place_is() { [[ $(place) == "$1 $2" ]]; }

# Pressed in the middle of the Move button, moved by (+120, +60) in steps, released.
px=$((x0 + mx + mw / 2)) py=$((y0 + my + mh / 2))
harness_drag "$px" "$py" 120 60
expect_place $((x0 + 120)) $((y0 + 60)) "after a drag of (+120, +60) on the Move button"

# A press and release without moving, then the pointer moved with no button held.
x1=$((x0 + 120)) y1=$((y0 + 60))
# Longer than Qt's double-click time after the drag's press: a double-click on Move rolls the
# window up.
sleep 0.6
xdotool mousemove $((px + 120)) $((py + 60)) mousedown 1 sleep 0.1 mouseup 1  # held as a hand holds it
xdotool mousemove $((px + 200)) $((py + 150))
# A right press on the Move button opens the menu; the program handles its input in order,
# so with the menu shown it has handled the moves before, and the window must not have moved.
# On a busy machine the move the left press began may still be ending and take the right
# press, so it is pressed again until the menu shows.
menu_at_move() {
    xdotool mousemove $((px + 120)) $((py + 60)) click 3
    harness_wait 2 harness_popup_of "$lentix_pid" >/dev/null
}
harness_wait 1 menu_at_move ||
    harness_fail "after a press and release on the Move button the window is at $(place), not $x1 $y1, and has no menu at its Move button"
expect_place "$x1" "$y1" "after a press and release on the Move button"
xdotool key Escape
harness_wait 10 no_popup || harness_fail "Escape did not close the menu"

kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"
settings=$XDG_CONFIG_HOME/lentix/settings.reg
[[ -f $settings ]] || harness_fail "no settings were saved when the program ended"
# 15 twips per pixel at the 96 dots per inch of Xvfb.
want="\"LastCoordX\"=\"$((x1 * 15))\" \"LastCoordY\"=\"$((y1 * 15))\""
stored=$(grep -E '^"LastCoord[XY]"=' "$settings" | tr -d '\r' | sort | tr '\n' ' ' | sed 's/ $//')
[[ $stored == "$want" ]] || harness_fail "the settings keep the place $stored, not the window's: $want"
[[ ${2:-} == --no-wm ]] && how="without a window manager" || how="with a window manager"
echo "PASS: Move button $how (drag, click, place kept at the end)"
