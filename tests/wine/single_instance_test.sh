#!/usr/bin/env bash
# One lentix.exe for each session under Wine: a second start, with the first hidden in the
# notification area, brings the first one's main window back and ends with status 0, and the
# first stays the only main window shown.
#
# usage: single_instance_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: single_instance_test.sh path/to/lentix.exe}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
. "$here/../desktop/skin_looks.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
declare -A rects
rects[Minimize]=$(harness_ini "$ini" General Minimize | cut -d, -f1-4 | tr ',' ' ')
title=':: Lentix ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
# Away from Wine's own notification area at the top-left corner (twips, 15 to the pixel).
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }

harness_spawn wine "$lentix"
harness_find_window "$title"
main=$HARNESS_WINDOW
read -r wx wy _ < <(harness_geometry "$main")
sleep 0.6
xdotool mousemove $(centre Minimize) click 1
harness_wait 20 hidden "$main" || harness_fail "a click on Minimize did not hide the main window"

status=0
timeout "$(harness_seconds 120)" wine "$lentix" || status=$?
[[ $status == 0 ]] || harness_fail "the second start ended with status $status, not 0"
harness_wait 20 viewable "$main" || harness_fail "the second start did not bring the main window back"
[[ $(harness_windows_titled "$title" | wc -l) == 1 ]] ||
    harness_fail "the windows titled '$title' shown are $(harness_windows_titled "$title" | tr '\n' ' ')"
echo "PASS: a second lentix.exe under Wine brings the first one back and ends with status 0"
