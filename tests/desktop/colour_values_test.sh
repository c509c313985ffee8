#!/usr/bin/env bash
# The colour values under X11: the copy is the pixel's own value "As on the Screen", and
# "Converted to sRGB" the value the published formulas give through the profile of the
# pixel's monitor. Two RandR monitors: the left one shows the output that carries Display P3,
# the right one none, so the root window's odd profile is its. Profiles put, changed, damaged
# and taken away while the program runs are followed; a damaged one is no profile, told on
# the standard error with its owner's name, and never leaves another's transform in use.
#
# usage: colour_values_test.sh path/to/lentix path/to/colour_profile_tool
set -euo pipefail

lentix=${1:?usage: colour_values_test.sh path/to/lentix path/to/colour_profile_tool}
tool=${2:?usage: colour_values_test.sh path/to/lentix path/to/colour_profile_tool}
here=$(dirname "$0")
. "$here/harness.sh"
. "$here/colour_values.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_split_monitors LEFT RIGHT
"$tool" put screen p3 || harness_fail "could not put Display P3 on the output"
"$tool" put root odd || harness_fail "could not put the odd profile on the root window"
# Known pixels: on the left at (320, 520), (380, 520), (440, 520) and (320, 620), on the right
# at (720, 520) and (780, 520).
paint() { "$tool" fill "$1" "$2" 40 40 "$3" || harness_fail "could not paint the root window"; }
paint 300 500 c86432
paint 360 500 6496c8
paint 420 500 ff0000
paint 300 600 1ec878
paint 700 500 ff0000
paint 760 500 0a3cc8

xdotool mousemove 900 700
harness_spawn "$lentix" 2>"$HARNESS_DIR/stderr"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW

# As on the Screen, the default: the pixels themselves, whatever the profiles.
colour_values_copy 320 520 "#C86432" "as on the screen"
colour_values_copy 720 520 "#FF0000" "as on the screen, on the right"

# Converted: P3's rows from CSS Color 4's lin_P3_to_XYZ and XYZ_to_lin_sRGB with the sRGB
# curve, rounded; P3's red and the mixed green lie outside sRGB and come clipped. The odd
# profile's: red and blue swapped, each channel's linear value put through the sRGB curve.
colour_values_choose "$ini" "$window" "$lentix_pid" r
colour_values_copy 320 520 "#D75D1F" "P3 (200, 100, 50) in sRGB" 1
colour_values_copy 380 520 "#5398CD" "P3 (100, 150, 200) in sRGB" 1
colour_values_copy 440 520 "#FF0000" "P3's red, clipped" 1
colour_values_copy 320 620 "#00CC70" "P3 (30, 200, 120), clipped" 1
colour_values_copy 720 520 "#0000FF" "the root's odd profile on the right monitor" 1
colour_values_copy 780 520 "#E58538" "the odd (10, 60, 200) in sRGB" 1
colour_values_copy 330 530 "#D75D1F" "back on the left monitor, its own transform" 1

# The output's profile replaced while the program runs.
"$tool" put screen odd
colour_values_copy 320 520 "#7AA8E5" "after the output's profile changed to the odd one" 1
# Damaged, it is no profile: neither the last one nor the root's stands in.
"$tool" put screen truncated
colour_values_copy 320 520 "#C86432" "with a truncated profile on the output"
harness_wait 10 grep -qx 'lentix: the colour profile of output screen is not used, as it is truncated' "$HARNESS_DIR/stderr" ||
    harness_fail "the truncated profile was not told on the standard error: $(cat "$HARNESS_DIR/stderr")"
# Taken away, the output has the root's.
"$tool" put screen none
colour_values_copy 320 520 "#7AA8E5" "with the output's profile gone, the root's" 1
"$tool" put root huge
colour_values_copy 720 520 "#FF0000" "with a root profile of over 4 MiB"
harness_wait 10 grep -qx 'lentix: the colour profile of the root window is not used, as it is larger than 4 MiB' "$HARNESS_DIR/stderr" ||
    harness_fail "the huge profile was not told on the standard error: $(cat "$HARNESS_DIR/stderr")"
(($(grep -c 'truncated' "$HARNESS_DIR/stderr") == 1)) || harness_fail "the truncated profile was told more than once"
"$tool" put root p3
colour_values_copy 720 520 "#FF0000" "P3 on the root, the red clipped" 1
colour_values_copy 780 520 "#003DD0" "P3 (10, 60, 200) through the root's profile, clipped" 1

# Back to the screen's values, and the choice kept for the next start.
colour_values_choose "$ini" "$window" "$lentix_pid" s
colour_values_copy 780 520 "#0A3CC8" "as on the screen again"
colour_values_choose "$ini" "$window" "$lentix_pid" r
kill -TERM "$lentix_pid"
wait "$lentix_pid" || true
grep -qxF '"ColourValues"="sRGB"' "$XDG_CONFIG_HOME/lentix/settings.reg" ||
    harness_fail "the choice is not in the settings: $(cat "$XDG_CONFIG_HOME/lentix/settings.reg")"
echo "PASS: colour values through the monitors' profiles (root and output, changed, damaged, kept)"
