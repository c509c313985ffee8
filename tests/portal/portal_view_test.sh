#!/usr/bin/env bash
# The real program on a Wayland desktop whose only route to the screen is the ScreenCast
# portal: two monitors side by side (1024 x 768 at the left, 640 x 480 right of it), each a
# stream in the pixel format given, showing a pattern in desktop coordinates, the pointer told
# only as cursor metadata. At the start zoom of 100 % the view shows the desktop around the
# pointer 1:1 and the swatch the colour under it: on each monitor, across the seam between
# them, and past their edges (black there); a cursor that moves without a new picture keeps
# the last picture; a new picture (damage) shows without a move. The program asks for every
# monitor with cursor metadata and keeps the restore token the portal gave. With a SCALE, the
# right monitor streams SCALE times its logical size, as a desktop at SCALE x 100 % does: the
# view still shows its logical pixels 1:1, and its cursor, told in the stream's pixels, lands
# on the logical point. The program keeps none of the streams' buffers.
#
# usage: portal_view_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor FORMAT [SCALE]
set -euo pipefail

usage="usage: portal_view_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor FORMAT"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
format=${4:?$usage}
scale=${5:-1}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
portal_start_desktop "$producer" "$compositor" "$format" 0,0,1024,768 "1024,0,640,480,$scale"
portal_start_lentix "$lentix"

selected=$(portal_calls SelectSources)
for option in '"types": 1' '"multiple": true' '"cursor_mode": 4' '"persist_mode": 2'; do
    [[ $selected == *"$option"* ]] || harness_fail "the program's SelectSources lacks $option: $selected"
done
[[ $selected != *restore_token* ]] || harness_fail "the first start passed a restore token: $selected"
harness_wait 10 portal_token_is token-1 || harness_fail "the settings do not keep the restore token: $(portal_stored_token)"

failed=0
# Monitor by monitor: (stream, x, y in the stream's logical pixels) and where that lies on
# the desktop.
while read -r monitor x y dx dy why; do
    ((monitor == 0)) || { x=$((x * scale)); y=$((y * scale)); }
    portal_produce cursor "$monitor" "$x" "$y"
    portal_check_view "$dx" "$dy" "$why" || failed=1
done <<'EOF'
0 300 200 300 200 inside the left monitor
1 100 50 1124 50 inside the right monitor: its stream's place on the desktop
1 2 300 1026 300 across the seam: the left monitor's picture beside the right one's
0 1000 760 1000 760 at the left monitor's bottom edge: black below it
1 630 470 1654 470 at the right monitor's corner: black below and right of it
0 40 700 40 700 back on the left monitor, where no picture came since the pointer left
EOF
((failed == 0)) || harness_fail "the view does not show the desktop around the pointer"

# A new picture on the monitor under the pointer shows without any move.
portal_produce fill 0 336699
portal_check_view 40 700 "a flat colour after a new picture" 336699 || harness_fail "the new picture did not show"
# Every buffer went back at once, the pictures' too: a desktop short of buffers drops pointer
# updates.
portal_check_buffers_back
echo "PASS: the live view through the portal ($format, the right monitor at $scale x)"
