#!/usr/bin/env bash
# The view as a picture on the real desktop. Ctrl+Alt+S puts the zoom view, magnified with
# its grid and the picked pixel's mark, on the CLIPBOARD as image/png, pixel for pixel what
# the screen shows of it; the menu's Save View... writes the same picture through the save
# dialog, compressed, under the name it suggests (the point and the colour) and under one
# typed in it.
# With HARNESS_SHOTS set, the copied picture and the dialog are kept there.
#
# usage: view_picture_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: view_picture_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
command -v compare >/dev/null || harness_fail "compare is not installed (package: imagemagick)"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_known_picture "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"

# The window at (100, 100), at 500 % with the grid on, where the picked pixel is marked.
settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Orvek Software\Lentix]
"LastCoordX"="1500"
"LastCoordY"="1500"
"Grid"="True"
"KeepZoom"="True"
"Zoom"="500"
REG

# The known picture's pixel (600, 400) is (88, 144, 152): #589098.
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
read -r wx wy _ < <(harness_geometry "$window")
read -r zx zy zw zh _ < <(ini_fields General ZoomArea)
view_crop=${zw}x${zh}+$((wx + zx))+$((wy + zy))

# "N": the pixels in which two pictures of one size differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The screen's view, and whether the picture shows it exactly.
shows_view() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    convert "$HARNESS_DIR/shot.png" -crop "$view_crop" +repage "$HARNESS_DIR/view.png"
    [[ $(identify -format '%wx%h' "$1") == "${zw}x${zh}" && $(differing "$1" "$HARNESS_DIR/view.png") == 0 ]]
}
# The view magnified, the grid drawn and the pixel marked: blocks of the pointer's pixel and
# the mark's black, which the known picture never has.
magnified_and_marked() {
    (($(harness_count "$1" "${zw}x${zh}+0+0" 'r == 88 && g == 144 && b == 152') >= 9)) &&
        (($(harness_count "$1" "${zw}x${zh}+0+0" 'r + g + b == 0') > 0))
}
clip=$HARNESS_DIR/clip.png
copied_view() {
    xclip -selection clipboard -t image/png -o >"$clip" && shows_view "$clip" && magnified_and_marked "$clip"
}
screen_ready() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    convert "$HARNESS_DIR/shot.png" -crop "$view_crop" +repage "$HARNESS_DIR/view.png"
    magnified_and_marked "$HARNESS_DIR/view.png"
}
harness_wait 10 screen_ready || harness_fail "the view is not at 500 % with the picked pixel marked"
xdotool key ctrl+alt+s
harness_wait 10 copied_view ||
    harness_fail "after Ctrl+Alt+S the clipboard's image/png ($(identify -format '%wx%h' "$clip" 2>&1)) is not the view on the screen (${zw}x${zh}, $(differing "$clip" "$HARNESS_DIR/view.png") pixels differ)"

harness_keep_shot "$clip" view_picture_copied

# Save View... from the menu, the suggested name taken as it is: the user's home, which has
# no Pictures folder here.
save_view() {
    read -r mx my _ < <(ini_fields General Move)
    xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
    harness_find_popup "$lentix_pid"
    xdotool key w
    harness_find_window 'Save View'
    dialog=$HARNESS_WINDOW
    harness_wait 10 harness_has_keyboard "$dialog" || xdotool windowfocus --sync "$dialog"
}
# The view as it was when asked, which the copy above showed.
saved_view() { [[ -s $1 ]] && identify "$1" >/dev/null && [[ $(differing "$1" "$clip") == 0 ]]; }

xdotool mousemove --sync 600 400
save_view
harness_screenshot "$HARNESS_DIR/dialog.png"
harness_keep_shot "$HARNESS_DIR/dialog.png" view_picture_save_dialog
xdotool key Return
suggested=$HOME/lentix-600x400-589098.png
harness_wait 10 saved_view "$suggested" ||
    harness_fail "Save View... did not write the view as $suggested: $(ls -A "$HOME")"
harness_wait_gone 'Save View'
# Compressed: the blocks of the magnified view take far fewer bytes than its pixels would.
size=$(stat -c %s "$suggested")
((size < zw * zh * 3 / 4)) || harness_fail "the saved view takes $size bytes, not much fewer than its ${zw}x${zh} pixels' $((zw * zh * 3))"

# A name typed in the dialog, in place of the one it suggests.
xdotool mousemove --sync 600 400
save_view
typed=$HARNESS_DIR/typed.png
xdotool key ctrl+a type --delay 20 "$typed"
xdotool key Return
harness_wait 10 saved_view "$typed" || harness_fail "Save View... did not write the view to the typed $typed"
echo "PASS: the view as a picture (the clipboard's image/png, the save dialog's suggested and typed names)"
