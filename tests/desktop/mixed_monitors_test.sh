#!/usr/bin/env bash
# A 4K screen split into two monitors, of scale 1 (LEFT) and 2 (RIGHT) by Qt's per-screen
# factors: the main window takes the scale of the monitor it ends on, once its move has
# ended, whether the user drags it there by its Move area or another program has it moved
# (the window manager's move, with no button held). Its top-left corner stays where the move
# left it.
#
# usage: mixed_monitors_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: mixed_monitors_test.sh path/to/lentix}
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
echo "PASS: the window takes the scale of the monitor its move ends on (drag and the window manager's move)"
