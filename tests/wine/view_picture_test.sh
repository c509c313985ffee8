#!/usr/bin/env bash
# lentix.exe under Wine: the menu's Copy View as Picture puts the zoom view, at 500 % with its
# grid and the picked pixel's mark, on the Windows clipboard as CF_DIB and as the registered
# "PNG" format; a small probe writes both to files, which must show what the screen shows of
# the view, pixel for pixel. Save View... writes the same, compressed, through the system's
# save dialog.
#
# usage: view_picture_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe
set -euo pipefail

usage="usage: view_picture_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe"
lentix=${1:?$usage}
probe=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
command -v compare >/dev/null || harness_fail "compare is not installed (package: imagemagick)"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
harness_known_picture "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"
# Away from Wine's notification area at the top-left corner; 15 twips to the pixel.
wx=300 wy=200
for value in "LastCoordX $((wx * 15))" "LastCoordY $((wy * 15))" "Grid True" "KeepZoom True" "Zoom 500"; do
    read -r name data <<<"$value"
    wine reg add "$key" /v "$name" /t REG_SZ /d "$data" /f >/dev/null 2>&1 || harness_fail "cannot store $name in the registry"
done

# The known picture's pixel (700, 500) is (188, 244, 152).
xdotool mousemove 700 500
harness_spawn wine "$lentix"
harness_find_window ':: Lentix ::'
read -r zx zy zw zh _ < <(ini_fields General ZoomArea)
view=$HARNESS_DIR/view.png
screen_view() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    convert "$HARNESS_DIR/shot.png" -crop "${zw}x${zh}+$((wx + zx))+$((wy + zy))" +repage "$view"
}
# Magnified, the grid drawn and the pixel marked: blocks of the pointer's pixel and the
# mark's black, which the known picture never has.
magnified_and_marked() {
    (($(harness_count "$1" "${zw}x${zh}+0+0" 'r == 188 && g == 244 && b == 152') >= 9)) &&
        (($(harness_count "$1" "${zw}x${zh}+0+0" 'r + g + b == 0') > 0))
}
view_ready() { screen_view && magnified_and_marked "$view"; }
harness_wait 20 view_ready || harness_fail "the view is not at 500 % with the picked pixel marked"

read -r mx my _ < <(ini_fields General Move)
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
# A viewable top-level window of the program's that is not the main window: its popup menu.
menu_open() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"lentix.exe"'* ]] || continue
        [[ $(xprop -id "$w" WM_NAME 2>/dev/null) == *'":: Lentix ::"'* ]] && continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}
harness_wait 10 menu_open || harness_fail "no menu opened on a right click on the Move button"
xdotool key v

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# Both formats the view as the screen shows it.
copied() {
    rm -f "$HARNESS_DIR/clip.bmp" "$HARNESS_DIR/clip.png"
    wine "$probe" picture "$(wine_path "$HARNESS_DIR")" >/dev/null 2>&1 || return 1
    screen_view
    local f
    for f in "$HARNESS_DIR/clip.bmp" "$HARNESS_DIR/clip.png"; do
        [[ $(identify -format '%wx%h' "$f") == "${zw}x${zh}" && $(differing "$f" "$view") == 0 ]] || return 1
    done
}
harness_wait 20 copied ||
    harness_fail "the clipboard's CF_DIB and PNG ($(identify -format '%wx%h ' "$HARNESS_DIR"/clip.* 2>&1)) are not the view on the screen (${zw}x${zh})"
harness_keep_shot "$HARNESS_DIR/clip.png" wine_view_picture_copied

# Save View... opens the system's save dialog in the user's Pictures folder, offering the
# point and the colour as the name; accepted as it is, the file there is the view.
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
harness_wait 10 menu_open || harness_fail "no menu opened on a right click on the Move button"
xdotool key w
harness_find_window 'Save View'
harness_screenshot "$HARNESS_DIR/dialog.png"
harness_keep_shot "$HARNESS_DIR/dialog.png" wine_view_picture_save_dialog
profile=$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
pictures=$(winepath -u "$profile\\Pictures" 2>/dev/null | tr -d '\r' | sed 's:/$::')
saved=$pictures/lentix-700x500-BCF498.png
# The dialog's window has the keyboard: Wine gives it the focus itself, without a window manager.
read -r dx dy dw dh < <(harness_geometry "$HARNESS_WINDOW")
xdotool mousemove --sync $((dx + dw / 2)) $((dy + dh / 2)) key Return
# The view as it was when asked, which the copy above showed: the pointer has left it since.
saved_view() { [[ -s $saved ]] && identify "$saved" >/dev/null && [[ $(differing "$saved" "$HARNESS_DIR/clip.png") == 0 ]]; }
harness_wait 20 saved_view || harness_fail "Save View... did not write the view as $saved: $(ls -A "$pictures" 2>&1)"
# Compressed: the blocks of the magnified view take far fewer bytes than its pixels would.
size=$(stat -c %s "$saved")
((size < zw * zh * 3 / 4)) || harness_fail "the saved view takes $size bytes, not much fewer than its ${zw}x${zh} pixels' $((zw * zh * 3))"
echo "PASS: the view as a picture under Wine (CF_DIB and PNG on the clipboard, the save dialog's suggested name in Pictures, as the screen shows the view)"
