#!/usr/bin/env bash
# A 4K screen split into two monitors, of scale 1 (LEFT) and 2 (RIGHT) by Qt's per-screen
# factors: the main window takes the scale of the monitor it ends on, once its move has
# ended, whether the user drags it there by its Move area or another program has it moved
# (the window manager's move, with no button held). It keeps to that monitor: each way, the
# edge it was nearer stays where the move left it, so that a window dropped by the right and
# bottom edges of RIGHT grows to the left and upwards, and one that shrinks over the seam
# comes whole onto LEFT. Started again at its place on RIGHT, it is first mapped at scale 2.
#
# usage: mixed_monitors_test.sh path/to/lentix path/to/lentix_first_map
set -euo pipefail

usage="usage: mixed_monitors_test.sh path/to/lentix path/to/lentix_first_map"
lentix=${1:?$usage}
first_map=${2:?$usage}
. "$(dirname "$0")/harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r nw nh _ < <(harness_ini "$ini" Window NormalSize | tr ',' ' ')
read -r mx my mw mh _ < <(harness_ini "$ini" General Move | tr ',' ' ')

harness_init
harness_start_x "$HARNESS_4K"
harness_start_wm
harness_split_monitors LEFT RIGHT
export QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2"
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW

# expect_window X Y SCALE WHAT: waits for the window at (X, Y), at SCALE times the skin's size.
expect_window() {
    harness_wait 10 window_is "$1 $2 $(($3 * nw)) $(($3 * nh))" ||
        harness_fail "$4: the window is at $(harness_geometry "$window") (x y width height), not $1 $2 $(($3 * nw)) $(($3 * nh))"
}
window_is() { [[ $(harness_geometry "$window") == "$1" ]]; }

read -r x0 y0 _ < <(harness_geometry "$window")
expect_window "$x0" "$y0" 1 "at the start on LEFT"

# drag_by SCALE DX DY: drags the window by its Move area, the window being at SCALE.
drag_by() {
    local x y
    read -r x y _ < <(harness_geometry "$window")
    harness_drag $((x + (mx + mw / 2) * $1)) $((y + (my + mh / 2) * $1)) "$2" "$3"
}

drag_by 1 2400 300
expect_window $((x0 + 2400)) $((y0 + 300)) 2 "dragged onto RIGHT"
drag_by 2 -2000 100
expect_window $((x0 + 400)) $((y0 + 400)) 1 "dragged back onto LEFT"
# Moved by another program, through the window manager: no button is held when it ends.
xdotool windowmove "$window" 2500 800
expect_window 2500 800 2 "moved onto RIGHT by xdotool"
xdotool windowmove "$window" 300 200
expect_window 300 200 1 "moved back onto LEFT by xdotool"

# Dropped 40 pixels from RIGHT's right and bottom edges: at scale 1 it fits there, at scale 2
# it would lose 260 pixels to the right were it to grow from its top-left corner.
read -r width height < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
drag_by 1 $((width - 40 - nw - 300)) $((height - 40 - nh - 200))
expect_window $((width - 40 - 2 * nw)) $((height - 40 - 2 * nh)) 2 "dropped by the bottom-right corner of RIGHT"
# Moved at scale 2 across the seam with its centre at scale 1 on LEFT: it shrinks towards the
# seam, the edge it was nearer, and stops whole on LEFT.
xdotool windowmove "$window" $((width / 2 - nw - 60)) 300
expect_window $((width / 2 - nw)) 300 1 "moved at scale 2 over the seam onto LEFT"

# Started again where it was left on RIGHT: the first map is already at scale 2.
xdotool windowmove "$window" 2500 800
expect_window 2500 800 2 "moved onto RIGHT before the end"
kill -TERM "$lentix_pid"
wait "$lentix_pid" || harness_fail "the program did not end well on SIGTERM"
"$first_map" ':: Lentix ::' >"$HARNESS_DIR/first-map" &
HARNESS_PIDS+=($!)
watching() { [[ $(head -n1 "$HARNESS_DIR/first-map") == watching ]]; }
harness_wait 10 watching || harness_fail "the probe of the first map does not watch the screen"
harness_spawn "$lentix"
mapped() { [[ $(sed -n 2p "$HARNESS_DIR/first-map") ]]; }
harness_wait 15 mapped || harness_fail "the main window of the second start was never mapped"
[[ $(sed -n 2p "$HARNESS_DIR/first-map") == "2500 800 $((2 * nw)) $((2 * nh))" ]] ||
    harness_fail "started again on RIGHT, the window was first mapped as $(sed -n 2p "$HARNESS_DIR/first-map") (x y width height), not 2500 800 $((2 * nw)) $((2 * nh))"
echo "PASS: the window takes the scale of the monitor its move ends on (drag and the window manager's move), keeps to that monitor, and starts there at its scale"
