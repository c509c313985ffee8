#!/usr/bin/env bash
# One lentix.exe for each session under Wine: a second start, with the first hidden in the
# notification area, brings the first one's main window back and ends with status 0, and the
# first stays the only main window shown. With --log-pixels, on a desktop at that DPI, where
# the window and its buttons are the scale's times larger.
#
# usage: single_instance_test.sh path/to/lentix.exe [--log-pixels DPI]
set -euo pipefail

usage="usage: single_instance_test.sh path/to/lentix.exe [--log-pixels DPI]"
lentix=${1:?$usage}
dpi=96
if (($# > 1)); then
    [[ $2 == --log-pixels && $# == 3 ]] || { echo "$usage"; exit 2; }
    dpi=$3
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r mx my mw mh < <(harness_ini "$ini" General Minimize | cut -d, -f1-4 | tr ',' ' ')
read -r main_w main_h < <(harness_ini "$ini" Window NormalSize | tr ',' ' ')
# The window's scale: its DPI over 96, rounded.
n=$(((dpi + 48) / 96))
title=':: Lentix ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
((dpi == 96)) || wine_log_pixels "$dpi"
# Away from Wine's own notification area at the top-left corner (twips, 15 to the pixel).
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }

harness_spawn wine "$lentix"
harness_find_window "$title"
main=$HARNESS_WINDOW
read -r wx wy ww wh < <(harness_geometry "$main")
[[ "$ww $wh" == "$((main_w * n)) $((main_h * n))" ]] ||
    harness_fail "at $dpi dpi the main window is ${ww}x$wh, not $((main_w * n))x$((main_h * n))"
sleep 0.6
xdotool mousemove $((wx + (mx + mw / 2) * n)) $((wy + (my + mh / 2) * n)) click 1
harness_wait 20 hidden "$main" || harness_fail "a click on Minimize did not hide the main window"

status=0
timeout "$(harness_seconds 120)" wine "$lentix" || status=$?
[[ $status == 0 ]] || harness_fail "the second start ended with status $status, not 0"
harness_wait 20 viewable "$main" || harness_fail "the second start did not bring the main window back"
[[ $(harness_windows_titled "$title" | wc -l) == 1 ]] ||
    harness_fail "the windows titled '$title' shown are $(harness_windows_titled "$title" | tr '\n' ' ')"
echo "PASS: a second lentix.exe under Wine at $dpi dpi brings the first one back and ends with status 0"
