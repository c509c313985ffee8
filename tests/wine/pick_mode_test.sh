#!/usr/bin/env bash
# Pick mode of lentix.exe under Wine: "lentix.exe --pick" with none running starts one in
# pick mode, which the window's title says; a click ends it, through the low-level mouse
# hook; a later "lentix.exe --pick" asks the running one for it and ends with status 0.
# Wine does not turn keys pressed on the X desktop into WM_HOTKEY for a window without the
# focus, so the hotkeys' handlers are shown with posted WM_HOTKEY (tests/win32/keyboard_test.cpp).
#
# usage: pick_mode_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: pick_mode_test.sh path/to/lentix.exe}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"

title=':: Lentix ::'
picking=':: Lentix :: Pick Mode ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
# Away from Wine's own notification area at the top-left corner (twips, 15 to the pixel).
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"

harness_spawn wine "$lentix" --pick
harness_find_window "$picking"
main=$HARNESS_WINDOW
read -r wx wy _ < <(harness_geometry "$main")
titled() { [[ $(xdotool getwindowname "$main") == "$1" ]]; }

# Over the zoom view, where a click starts nothing else.
xdotool mousemove $((wx + 60)) $((wy + 80)) click 1
harness_wait 20 titled "$title" || harness_fail "a click did not end pick mode: '$(xdotool getwindowname "$main")'"

status=0
timeout "$(harness_seconds 120)" wine "$lentix" --pick || status=$?
[[ $status == 0 ]] || harness_fail "lentix.exe --pick ended with status $status, not 0"
harness_wait 20 titled "$picking" || harness_fail "lentix.exe --pick did not enter pick mode in the running program"
[[ $(harness_windows_titled "$picking" | wc -l) == 1 ]] || harness_fail "more than one main window is shown"
echo "PASS: lentix.exe --pick under Wine starts in pick mode, asks the running one, and a click ends it"
