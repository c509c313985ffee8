#!/usr/bin/env bash
# The headless sway that the program's Wayland tests stand on: two outputs where the harness
# put them, the known picture on both (each output its own part of the desktop, black where no
# output lies, as grim copies it), XWayland's root spanning the desktop, and the pointer mover
# reaching the surface under the pointer on either output, whose cursor no capture shows.
#
# usage: sway_harness_test.sh path/to/lentix_test_picture path/to/lentix_test_input
set -euo pipefail

picture=${1:?usage: sway_harness_test.sh path/to/lentix_test_picture path/to/lentix_test_input}
input=${2:?usage: sway_harness_test.sh path/to/lentix_test_picture path/to/lentix_test_input}
. "$(dirname "$0")/sway_harness.sh"

sway_init
sway_start 1920x1080
# Taller than the first, so that a band under the first output lies on no output.
sway_add_output 1280x1200 1920 0
[[ $SWAY_OUTPUT == HEADLESS-2 ]] || harness_fail "the second output is $SWAY_OUTPUT"
sway_show_picture "$picture"
sway_start_input "$input"
outputs=$(sway_outputs)

read -r rw rh < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
[[ "$rw $rh" == "3200 1200" ]] || harness_fail "XWayland's root is ${rw}x$rh, not the desktop's 3200x1200"

# Squares across both outputs, their seam, the desktop's corners and the band under the
# first output, each compared pixel by pixel with the known picture.
check='{ want = known($1 + ox, $2 + oy); got = $3 " " $4 " " $5
         if (got != want) { bad++; if (bad == 1) first = "(" $1 + ox "," $2 + oy ") is " got ", not " want } }
       END { if (bad) print bad " pixels wrong, first " first }'
sway_screenshot "$HARNESS_DIR/desk.png"
harness_keep_shot "$HARNESS_DIR/desk.png" sway-desktop
failed=0
for square in "0 0" "1890 500" "1910 1070" "3170 1170" "700 1150" "2500 0" "1000 300"; do
    read -r ox oy <<<"$square"
    report=$(harness_pixels "$HARNESS_DIR/desk.png" "30x30+$ox+$oy" | awk -v ox="$ox" -v oy="$oy" -v outputs="$outputs" "$SWAY_KNOWN $check")
    [[ -z $report ]] || { echo "square at ($ox, $oy): $report"; failed=1; }
done
# A rectangle that grim copies on its own, across the seam.
sway_screenshot "$HARNESS_DIR/seam.png" 1900 1060 40 40
report=$(harness_pixels "$HARNESS_DIR/seam.png" | awk -v ox=1900 -v oy=1060 -v outputs="$outputs" "$SWAY_KNOWN $check")
[[ -z $report ]] || { echo "the seam's rectangle: $report"; failed=1; }
((failed == 0)) || harness_fail "the outputs do not show the known picture"

# The surface under the pointer hears of each move, on either output, in the desktop's terms.
pointed() { [[ $(grep '^pointer' "$SWAY_DIR/picture.out" | tail -n 1) == "pointer $1 $2" ]]; }
for point in "100 200" "1919 1079" "1920 0" "3000 1150" "5 5"; do
    read -r px py <<<"$point"
    sway_input move "$px" "$py"
    harness_wait 10 pointed "$px" "$py" ||
        harness_fail "moved to ($px, $py), the surface under the pointer heard: $(grep '^pointer' "$SWAY_DIR/picture.out" | tail -n 1)"
done
# The cursor over the picture is clear: what grim copies around it is the picture.
sway_input move 500 500
clear_cursor() {
    sway_screenshot "$HARNESS_DIR/cursor.png" 490 490 40 40
    report=$(harness_pixels "$HARNESS_DIR/cursor.png" | awk -v ox=490 -v oy=490 -v outputs="$outputs" "$SWAY_KNOWN $check")
    [[ -z $report ]]
}
harness_wait 10 clear_cursor || harness_fail "around the pointer: $report"
echo "PASS: headless sway (two outputs, the known picture on both, XWayland's root, the pointer mover)"
