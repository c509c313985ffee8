#!/usr/bin/env bash
# A portal that tells each stream's size but not its position, as KDE's does: two monitors of
# one size side by side. The program places the streams on the monitors its X11 side sees
# (RandR monitors, as XWayland gives them), so that the pointer on the right monitor reads
# right of the left one and each monitor shows its own picture. Where the X11 side shows one
# monitor only, the streams cannot be placed: the program says so once and shows the first
# stream alone, never two on one rectangle.
#
# usage: portal_layout_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_layout_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
selection_text=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
PORTAL_MONITORS="0 0 832 768
832 0 832 768"
portal_start_desktop "$producer" "$compositor" BGRx 0,0,832,768 832,0,832,768
portal_control OmitPositions
harness_split_monitors left right
portal_start_lentix "$lentix"

failed=0
while read -r monitor x y dx dy why; do
    portal_produce cursor "$monitor" "$x" "$y"
    portal_check_view "$dx" "$dy" "$why" || failed=1
done <<'EOF_CASES'
1 300 400 1132 400 the right monitor: right of the left one, with its own picture
0 300 400 300 400 the left monitor
1 2 300 834 300 across the seam: the left monitor's picture beside the right one's
EOF_CASES
((failed == 0)) || harness_fail "the streams without a position are not where the monitors lie"
portal_stop_lentix

# One monitor on the X11 side: the first stream alone, at the desktop's origin, and a word why.
xrandr --delmonitor left >/dev/null
xrandr --delmonitor right >/dev/null
portal_start_lentix "$lentix"
portal_notice_says "Lentix shows only the first of the shared monitors*"
PORTAL_MONITORS="0 0 832 768"
portal_produce cursor 0 826 300
portal_check_view 826 300 "the first stream alone: black right of it" || harness_fail "the first stream is not shown alone"
echo "PASS: streams without a position placed by the monitors"
