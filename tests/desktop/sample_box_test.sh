#!/usr/bin/env bash
# The averaged sample on the real desktop: with "SampleSize" 9 the swatch shows the mean of
# the 9 x 9 square in linear light (4 black columns and 5 white ones give 197, not 142), the
# zoom view outlines the square in black and white dashes, and pick mode's [ steps the size
# down to one pixel, where the outline goes, and ] back up.
#
# usage: sample_box_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: sample_box_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini

harness_init
harness_start_x 1024x768x24
harness_start_wm
# Grey, which has no pure black or white, and a black and a white field side by side.
convert -size 1024x768 xc:'#808080' -fill black -draw 'rectangle 100,500 199,700' -fill white -draw 'rectangle 200,500 299,700' \
    "$HARNESS_DIR/fields.png"
harness_set_background "$HARNESS_DIR/fields.png"
mkdir -p "$XDG_CONFIG_HOME/lentix"
cat >"$XDG_CONFIG_HOME/lentix/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Orvek Software\Lentix]
"SampleSize"="9"
"Grid"="True"
"KeepZoom"="True"
"Zoom"="600"
REG

xdotool mousemove 200 600
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
read -r wx wy _ _ < <(harness_geometry "$HARNESS_WINDOW")
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
read -r zx zy zw zh _ < <(harness_ini "$ini" General ZoomArea | tr ',' ' ')
view="${zw}x${zh}+$((wx + zx))+$((wy + zy))"

swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + sx + sw / 2)) $((wy + sy + sh / 2))) == "$1" ]]
}
harness_wait 10 swatch_shows "197 197 197" ||
    harness_fail "the swatch shows $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + sx + sw / 2)) $((wy + sy + sh / 2))), not the mean of the square"

# Over the grey, white and black in the view are the outline's; the picked pixel's mark is black.
xdotool mousemove 600 300
harness_wait 10 swatch_shows "128 128 128" || harness_fail "the swatch does not follow the pointer onto the grey"
whites_in_view() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    harness_count "$HARNESS_DIR/shot.png" "$view" 'r == 255 && g == 255 && b == 255'
}
outlined() { (($(whites_in_view) > 20)); }
plain() { (($(whites_in_view) == 0)); }
harness_wait 10 outlined || harness_fail "the view shows no outline of the square: $(whites_in_view) white pixels"
harness_keep_shot "$HARNESS_DIR/shot.png" sample-box
# Dashes of both tones along the outline: its black pixels beside the mark's.
blacks=$(harness_count "$HARNESS_DIR/shot.png" "$view" 'r == 0 && g == 0 && b == 0')
((blacks > 30)) || harness_fail "the outline has no black dashes: $blacks black pixels"

# Pick mode's [ four times: 7, 5, 3, 1 pixel, no outline; ] once brings one back.
xdotool key ctrl+alt+p
harness_wait 10 harness_has_window ':: Lentix :: Pick Mode ::' || harness_fail "Ctrl+Alt+P does not enter pick mode"
xdotool key bracketleft bracketleft bracketleft bracketleft
harness_wait 10 plain || harness_fail "after [ four times the view still shows an outline"
xdotool key bracketright
harness_wait 10 outlined || harness_fail "] does not bring the outline back"
xdotool key Escape
echo "PASS"
