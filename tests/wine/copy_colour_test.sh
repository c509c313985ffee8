#!/usr/bin/env bash
# lentix.exe under Wine: a click on the swatch puts the colour's text, in the format stored
# in the registry, on the Windows clipboard as Unicode text, which a small probe program reads.
# The click gives the window the keyboard: Ctrl+C copies the colour shown, + and the keypad's
# - step the zoom.
#
# usage: copy_colour_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe
set -euo pipefail

usage="usage: copy_colour_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe"
lentix=${1:?$usage}
probe=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
convert -size 1024x768 xc:'#1A2B3C' -fill '#C0FFEE' -draw 'rectangle 800,0 1023,767' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"
# Away from Wine's notification area at the top-left corner; 15 twips to the pixel.
wx=300 wy=200
for value in "LastCoordX $((wx * 15))" "LastCoordY $((wy * 15))" "CopyFormat &H00BBGGRR&"; do
    read -r name data <<<"$value"
    wine reg add "$key" /v "$name" /t REG_SZ /d "$data" /f >/dev/null 2>&1 || harness_fail "cannot store $name in the registry"
done

xdotool mousemove 700 500
harness_spawn wine "$lentix"
harness_find_window ':: Lentix ::'
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
swatch_x=$((wx + sx + sw / 2)) swatch_y=$((wy + sy + sh / 2))
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" "$swatch_x" "$swatch_y") == "$1" ]]
}
harness_wait 20 swatch_shows "26 43 60" || harness_fail "the swatch does not show the colour under the pointer"

# Over the swatch the pointer reads the swatch's own colour: the click copies what it showed.
xdotool mousemove --sync "$swatch_x" "$swatch_y" click 1
clipboard_is() { [[ $(wine "$probe") == "$1" ]]; }
harness_wait 20 clipboard_is "&H003C2B1A&" ||
    harness_fail "the clipboard holds '$(wine "$probe" 2>&1)', not '&H003C2B1A&'"

# The click gave the window the keyboard; the pointer goes on to another colour.
xdotool mousemove 900 500
harness_wait 20 swatch_shows "192 255 238" || harness_fail "the swatch does not follow the pointer to #C0FFEE"
xdotool key ctrl+c
harness_wait 20 clipboard_is "&H00EEFFC0&" ||
    harness_fail "after Ctrl+C the clipboard holds '$(wine "$probe" 2>&1)', not '&H00EEFFC0&'"
read -r zx zy zw zh _ < <(harness_ini "$ini" General Zoom | tr ',' ' ')
zoom_readout() {
    harness_screenshot "$HARNESS_DIR/zoom.png"
    harness_pixels "$HARNESS_DIR/zoom.png" "${zw}x${zh}+$((wx + zx))+$((wy + zy))" | md5sum
}
at_100=$(zoom_readout)
readout_is() { [[ $(zoom_readout) == "$1" ]]; }
readout_is_not() { [[ $(zoom_readout) != "$1" ]]; }
xdotool key plus
harness_wait 20 readout_is_not "$at_100" || harness_fail "+ did not change the zoom readout"
harness_keep_shot "$HARNESS_DIR/zoom.png" wine_keys_plus
xdotool key KP_Subtract
harness_wait 20 readout_is "$at_100" || harness_fail "the keypad's - did not bring the zoom back"
echo "PASS: copy the colour under Wine (CF_UNICODETEXT, the format from the registry, Ctrl+C once the window is clicked)"
