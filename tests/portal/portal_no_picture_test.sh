#!/usr/bin/env bash
# A desktop that shares the pointer but sends no picture of the screen, as KWin's headless
# output does: X and Y follow the pointer, the view shows a hatch rather than black, and a
# notice says why, once.
#
# usage: portal_no_picture_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_no_picture_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
selection_text=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
PORTAL_MONITORS="0 0 1664 768"
portal_start_desktop "$producer" "$compositor" --cursor-only BGRx 0,0,1664,768
portal_start_lentix "$lentix"
portal_produce cursor 0 300 200
portal_notice_says "The desktop shares the pointer but no picture of the screen*"

# portal_shows_hatch X Y: whether the view shows the hatch around the pointer at (X, Y), its
# stripes in desktop coordinates, and nothing else.
portal_shows_hatch() {
    local zx zy zw zh
    read -r zx zy zw zh <<<"$portal_zoom"
    harness_screenshot "$HARNESS_DIR/view.png"
    hatch_report=$(harness_pixels "$HARNESS_DIR/view.png" "${zw}x$zh+$((wx + zx))+$((wy + zy))" |
        awk -v x0=$(($1 - zw / 2)) -v y0=$(($2 - zh / 2)) '
            { g = ((x0 + $1 + y0 + $2) % 12 < 3) ? 96 : 32
              if ($3 != g || $4 != g || $5 != g) { bad++; if (!first) first = "(" $1 "," $2 ") is " $3 " " $4 " " $5 ", not " g } }
            END { if (bad) print bad " pixels wrong, first " first }')
    [[ -z $hatch_report ]]
}
expect_hatch() {
    harness_wait 10 portal_shows_hatch "$1" "$2" && return 0
    harness_keep_shot "$HARNESS_DIR/view.png" "no-picture-$1-$2"
    harness_fail "the view around ($1, $2) is not hatched: $hatch_report"
}
expect_hatch 300 200

# The view follows the pointer still; the notice is not told again.
portal_produce cursor 0 1234 567
expect_hatch 1234 567
! harness_has_window Lentix || harness_fail "the notice came again"
echo "PASS: no picture: a hatch and a notice once"
