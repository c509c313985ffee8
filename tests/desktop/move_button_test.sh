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
read -r x0 y0 < <(place)

# expect_place X Y WHAT: waits for the window to settle at (X, Y).
expect_place() {
    local tries=30
    until [[ $(place) == "$1 $2" ]]; do
        ((--tries > 0)) || harness_fail "$3: the window is at $(place), not $1 $2"
        sleep 0.1
    done
}

# Pressed in the middle of the Move button, moved by (+120, +60) in steps, released.
px=$((x0 + mx + mw / 2)) py=$((y0 + my + mh / 2))
xdotool mousemove "$px" "$py" mousedown 1
for step in 1 2 3 4 5 6; do
    sleep 0.05
    xdotool mousemove $((px + 20 * step)) $((py + 10 * step))
done
sleep 0.1
xdotool mouseup 1
expect_place $((x0 + 120)) $((y0 + 60)) "after a drag of (+120, +60) on the Move button"

# A press and release without moving, then the pointer moved with no button held.
x1=$((x0 + 120)) y1=$((y0 + 60))
xdotool mousemove $((px + 120)) $((py + 60)) mousedown 1 sleep 0.1 mouseup 1
sleep 0.2
xdotool mousemove $((px + 200)) $((py + 150))
sleep 0.3
expect_place "$x1" "$y1" "after a press and release on the Move button"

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
