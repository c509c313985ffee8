#!/usr/bin/env bash
# lentix.exe under Wine: Ctrl+Alt+D opens the Colour Details window of Win32 controls with the
# colour under the pointer in its lines (read by OCR), its Copy button puts the line on the
# Windows clipboard, which a small probe program reads, and Escape closes it. With
# HARNESS_SHOTS set, the window is kept as a picture.
#
# usage: details_window_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe
set -euo pipefail

usage="usage: details_window_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe"
lentix=${1:?$usage}
probe=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/../desktop/details_window.sh"
. "$here/wine_harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
convert -size 1024x768 xc:'#1A2B3C' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"
# Right of Wine's notification area at the top-left corner, high enough for the Details
# window beside it to show whole; 15 twips to the pixel.
wx=200 wy=40
for value in "LastCoordX $((wx * 15))" "LastCoordY $((wy * 15))"; do
    read -r name data <<<"$value"
    wine reg add "$key" /v "$name" /t REG_SZ /d "$data" /f >/dev/null 2>&1 || harness_fail "cannot store $name in the registry"
done

xdotool mousemove 700 600
harness_spawn wine "$lentix"
harness_find_window ':: Lentix ::'
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + sx + sw / 2)) $((wy + sy + sh / 2))) == "$1" ]]
}
harness_wait 20 swatch_shows "26 43 60" || harness_fail "the swatch does not show the colour under the pointer"

# Wine hears the keyboard through its own windows: a click on the view, where a click starts
# nothing, gives it the keyboard; the pointer goes back to the colour.
xdotool mousemove --sync $((wx + 60)) $((wy + 80)) click 1 mousemove --sync 700 600
harness_wait 20 swatch_shows "26 43 60" || harness_fail "the swatch does not show the colour under the pointer again"
xdotool key ctrl+alt+d
harness_wait 20 harness_has_window 'Colour Details' || harness_fail "Ctrl+Alt+D opens no window titled 'Colour Details'"
harness_find_window 'Colour Details'
details_found "$HARNESS_WINDOW"
harness_wait 20 details_shows '#1A2B3C' 'rgb(26, 43, 60)' '14.43:1, AAA' '1 pixel' ||
    harness_fail "the window does not show the colour under the pointer: $(details_text | tr '\n' '|')"
harness_keep_shot "$DETAILS_SHOT" wine-details-window

read -r bx by < <(details_box Copy '#RRGGBB') || harness_fail "no Copy button on the #RRGGBB line"
xdotool mousemove --sync "$bx" "$by" click 1
clipboard_is() { [[ $(wine "$probe") == "$1" ]]; }
harness_wait 20 clipboard_is "#1A2B3C" || harness_fail "the clipboard holds '$(wine "$probe" 2>&1)', not '#1A2B3C'"

# The click gave the window the keyboard.
xdotool key Escape
harness_wait 20 harness_lacks_window 'Colour Details' || harness_fail "Escape does not close the window"
echo "PASS: the Colour Details window under Wine (its lines, a copy, Escape)"
