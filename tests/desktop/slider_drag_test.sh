#!/usr/bin/env bash
# The zoom slider on the real desktop: dragging the knob with the mouse changes the zoom
# (the zoom view's blocks grow from 1 to 3 pixels), and a double-click on the knob sets 500 %
# (5-pixel blocks).
#
# usage: slider_drag_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: slider_drag_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }

harness_init
harness_start_x 1024x768x24
harness_start_wm
# Every pixel of the picture differs from its neighbours, so a block of n equal pixels in the
# zoom view is one screen pixel magnified n times.
awk 'BEGIN { print "P3 512 512 255"; for (y = 0; y < 512; y++) for (x = 0; x < 512; x++)
    print x % 256, y % 256, 64 + 64 * int(x / 256) + 32 * int(y / 256) }' | convert ppm:- "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"

# Where the zoom view looks: on the pattern, away from the window at the top-left corner.
sample_x=400 sample_y=300
xdotool mousemove "$sample_x" "$sample_y"
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")
read -r zx zy zw zh _ < <(ini_fields General ZoomArea)
read -r start_x start_y travel _ _ _ _ _ knob_w knob_h < <(ini_fields General Slider)

# The lengths of the runs of equal pixels along the zoom view's middle row and middle column,
# the first and last of each left out (the view's edges may cut them), sorted and unique.
block_sizes() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    {
        harness_pixels "$HARNESS_DIR/shot.png" "${zw}x1+$((wx + zx))+$((wy + zy + zh / 2))"
        echo
        harness_pixels "$HARNESS_DIR/shot.png" "1x${zh}+$((wx + zx + zw / 2))+$((wy + zy))"
    } | awk '
        function flush() { for (i = 2; i < n; i++) print len[i]; n = 0; last = "" }
        NF == 0 { flush(); next }
        { c = $3 " " $4 " " $5; if (c == last) len[n]++; else { len[++n] = 1; last = c } }
        END { flush() }' | sort -nu | tr '\n' ' ' | sed 's/ $//'
}

# expect_blocks SIZE WHAT: with the pointer on the pattern, waits for the view's blocks.
expect_blocks() {
    xdotool mousemove "$sample_x" "$sample_y"
    harness_wait 10 has_blocks "$1" || harness_fail "$2: the zoom view shows blocks of $seen pixels, not $1"
}

has_blocks() {
    seen=$(block_sizes)
    [[ $seen == "$1" ]]
}

knob_left=$((start_x + travel / 10))  # the start zoom of 100 % is 10 % of the track
knob_cy=$((wy + start_y + knob_h / 2))
expect_blocks 1 "at the start zoom of 100 %"

# Dragged by a fifth of the track: 30 %, so 300 %.
grab_x=$((wx + knob_left + knob_w / 2))
xdotool mousemove "$grab_x" "$knob_cy" mousedown 1
for step in 5 10 15 20; do
    # Apart in time, as a hand moves: each step reaches the program as a motion of its own.
    sleep 0.05
    xdotool mousemove $((grab_x + step * travel / 100)) "$knob_cy"
done
# The last motion is handled before the release ends the drag.
sleep 0.05
xdotool mouseup 1
expect_blocks 3 "after dragging the knob to 30 % of the track"

# Longer than Qt's double-click time after the drag's press, so that the double-click is
# this one's two presses alone.
sleep 0.6
xdotool mousemove $((grab_x + 20 * travel / 100)) "$knob_cy" click --repeat 2 --delay 60 1
expect_blocks 5 "after a double-click on the knob"
echo "PASS: slider knob (drag to 300 %, double-click to 500 %)"
