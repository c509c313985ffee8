#!/usr/bin/env bash
# Pick mode of lentix.exe under Wine: "lentix.exe --pick" with none running starts one in
# pick mode, which the window's title says; a right click ends it, through the low-level
# mouse hook, and copies nothing; a later "lentix.exe --pick" asks the running one for it
# and ends with status 0, and a left click copies the colour under it as it ends pick mode.
# The clicks are over Notepad's page, as Wine hears no click on the bare X desktop, and
# reach no window.
# Wine does not turn keys pressed on the X desktop into WM_HOTKEY for a window without the
# focus, so the hotkeys' handlers are shown with posted WM_HOTKEY (tests/win32/keyboard_test.cpp).
#
# usage: pick_mode_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe
set -euo pipefail

usage="usage: pick_mode_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe"
lentix=${1:?$usage}
probe=${2:?$usage}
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

harness_spawn wine notepad
harness_find_window "Untitled - Notepad"
read -r nx ny nw nh < <(harness_geometry "$HARNESS_WINDOW")
# Below and right of the program's window, on the page.
px=$((nx + nw - 120)) py=$((ny + nh - 90))
((px > 300 + 320 || py > 200 + 170)) || harness_fail "Notepad at ($nx, $ny) ${nw}x$nh leaves no page beside the program's window"

harness_spawn wine "$lentix" --pick
harness_find_window "$picking"
main=$HARNESS_WINDOW
titled() { [[ $(xdotool getwindowname "$main") == "$1" ]]; }

# The windows shown on the screen, a popup menu among them.
viewable_windows() {
    xwininfo -root -children | awk '/^ +0x/ { print $1 }' | while read -r w; do
        if xwininfo -id "$w" | grep -q 'Map State: IsViewable'; then echo "$w"; fi
    done | wc -l
}
before=$(viewable_windows)
xdotool mousemove "$px" "$py" click 3
harness_wait 20 titled "$title" || harness_fail "a right click did not end pick mode: '$(xdotool getwindowname "$main")'"
copied=$(wine "$probe" || true)
[[ -z $copied ]] || harness_fail "the right click copied '$copied'"
# Checked after the probe's run, long enough for a menu that Notepad would open.
[[ $(viewable_windows) == "$before" ]] || harness_fail "the right click that ended pick mode reached Notepad, which opened its menu"

status=0
timeout "$(harness_seconds 120)" wine "$lentix" --pick || status=$?
[[ $status == 0 ]] || harness_fail "lentix.exe --pick ended with status $status, not 0"
harness_wait 20 titled "$picking" || harness_fail "lentix.exe --pick did not enter pick mode in the running program"
[[ $(harness_windows_titled "$picking" | wc -l) == 1 ]] || harness_fail "more than one main window is shown"
harness_screenshot "$HARNESS_DIR/page.png"
page=$(harness_pixel "$HARNESS_DIR/page.png" "$px" "$py" | awk '{ printf "#%02X%02X%02X", $1, $2, $3 }')
xdotool mousemove "$px" "$py" click 1
harness_wait 20 titled "$title" || harness_fail "a left click did not end pick mode: '$(xdotool getwindowname "$main")'"
clipboard_is() { [[ $(wine "$probe") == "$1" ]]; }
harness_wait 20 clipboard_is "$page" || harness_fail "the left click copied '$(wine "$probe" 2>&1)', not the page's '$page'"
echo "PASS: lentix.exe --pick under Wine starts in pick mode, asks the running one; a right click ends it, a left click copies as it ends it"
