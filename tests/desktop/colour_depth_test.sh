#!/usr/bin/env bash
# The copied colour is the pixel's at depth 30, 24 and 16: each channel's value scaled to
# 0-255 and rounded. At depth 30, converted to sRGB, it comes from all 10 bits: two greys that
# are one 8-bit value apart by 10 bits alone convert to two colours.
#
# usage: colour_depth_test.sh path/to/lentix path/to/colour_profile_tool DEPTH
set -euo pipefail

lentix=${1:?usage: colour_depth_test.sh path/to/lentix path/to/colour_profile_tool DEPTH}
tool=${2:?usage: colour_depth_test.sh path/to/lentix path/to/colour_profile_tool DEPTH}
depth=${3:?usage: colour_depth_test.sh path/to/lentix path/to/colour_profile_tool DEPTH}
here=$(dirname "$0")
. "$here/harness.sh"
. "$here/colour_values.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"

harness_init
harness_start_x "1024x768x$depth"
harness_start_wm

# raw R G B: the pixel of these channel values in the screen's layout; hex R G B: the colour
# the channels scaled to 8 bits and rounded make.
case $depth in
30) bits=(10 10 10) ;;
24) bits=(8 8 8) ;;
16) bits=(5 6 5) ;;
*) harness_fail "no layout for depth $depth" ;;
esac
raw() { printf '%x' $((($1 << (bits[1] + bits[2])) | ($2 << bits[2]) | $3)); }
hex() {
    awk -v r="$1" -v g="$2" -v b="$3" -v br="${bits[0]}" -v bg="${bits[1]}" -v bb="${bits[2]}" 'BEGIN {
        printf "#%02X%02X%02X\n", int(r * 255 / (2 ^ br - 1) + 0.5), int(g * 255 / (2 ^ bg - 1) + 0.5), int(b * 255 / (2 ^ bb - 1) + 0.5)
    }'
}
# Three colours each way, the channels' ends among them.
case $depth in
30) colours=("104 172 241" "1023 0 512" "3 700 1") ;;
24) colours=("26 43 60" "255 0 128" "1 175 254") ;;
16) colours=("3 10 7" "31 0 16" "1 63 30") ;;
esac
for i in "${!colours[@]}"; do
    read -r r g b <<<"${colours[i]}"
    "$tool" fill $((500 + 60 * i)) 500 40 40 "$(raw "$r" "$g" "$b")" || harness_fail "could not paint the root window"
done

xdotool mousemove 900 700
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
for i in "${!colours[@]}"; do
    read -r r g b <<<"${colours[i]}"
    colour_values_copy $((520 + 60 * i)) 520 "$(hex "$r" "$g" "$b")" "at depth $depth the pixel ${colours[i]}"
done

if ((depth == 30)); then
    # The odd test profile is linear: 10-bit greys 99 and 102 are sRGB 87.6 and 88.9, and
    # both read 25 in 8 bits, whose conversion is 88.
    "$tool" put root odd || harness_fail "could not put the profile on the root window"
    "$tool" fill 500 600 40 40 "$(raw 99 99 99)"
    "$tool" fill 560 600 40 40 "$(raw 102 102 102)"
    kill "$HARNESS_LAST_PID"
    wait "$HARNESS_LAST_PID" || true
    colour_values_store sRGB
    harness_spawn "$lentix"
    harness_find_window ':: Lentix ::'
    # Exact: one step either way would let the 8-bit value pass.
    colour_values_copy 520 620 "#585858" "the 10-bit grey 99 converted"
    colour_values_copy 580 620 "#595959" "the 10-bit grey 102 converted (its low bits lost?)"
fi
echo "PASS: copied colours at depth $depth"
