#!/usr/bin/env bash
# Builds Lentix and starts it on the current X display. Without a display it gives a demo:
# Xvfb with jwm, a colourful picture on the screen, the pointer moving across it, and a
# screenshot in lentix-demo.png (or the file LENTIX_DEMO_SHOT names); everything it started
# is stopped again. LENTIX_BUILD names the build folder (build/ by default).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
lentix_install_missing "${lentix_packages[@]}"
lentix_build

if [ -n "${DISPLAY:-}" ]; then
  exec "$LENTIX_BUILD/lentix"
fi

shot=${LENTIX_DEMO_SHOT:-$LENTIX_ROOT/lentix-demo.png}
# A font file of fonts-dejavu-core: ImageMagick's default font comes from packages that are
# not installed.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
ini=$LENTIX_BUILD/Skins/Rdx6g/Rdx6g.ini

source "$LENTIX_ROOT/tests/desktop/harness.sh"
harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/sample.png" \
  -fill none -stroke white -strokewidth 3 -draw "circle 700,420 700,300" \
  -stroke none -fill '#5e2ca5' -draw "rectangle 760,380 900,460" \
  -font "$font" -fill white -pointsize 64 -annotate +420+650 'Lentix'
harness_set_background "$HARNESS_DIR/sample.png"

xdotool mousemove 600 350
harness_spawn "$LENTIX_BUILD/lentix"
harness_find_window ':: Lentix ::'
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")
for step in $(seq 0 40); do
  xdotool mousemove $((600 + step * 5)) $((350 + step * 2))
  sleep 0.05  # a glide the eye can follow, a tick or so a step
done

# shows_pointer X Y: a screenshot in which the zoom view shows the screen around the pointer
# at (X, Y) at 100 %, and the swatch the colour under it, as they do once a tick read them there.
shows_pointer() {
  local sx sy sw sh zx zy zw zh
  IFS=', ' read -r sx sy sw sh _ < <(harness_ini "$ini" General Color)
  IFS=', ' read -r zx zy zw zh _ < <(harness_ini "$ini" General ZoomArea)
  harness_screenshot "$HARNESS_DIR/shot.png"
  [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + sx + sw / 2)) $((wy + sy + sh / 2))) == \
     $(harness_pixel "$HARNESS_DIR/shot.png" "$1" "$2") ]] &&
    cmp -s <(demo_colours "${zw}x$zh+$((wx + zx))+$((wy + zy))") \
           <(demo_colours "${zw}x$zh+$(($1 - zw / 2))+$(($2 - zh / 2))")
}
demo_colours() { harness_pixels "$HARNESS_DIR/shot.png" "$1" | awk '{ print $3, $4, $5 }'; }
harness_wait 10 shows_pointer 800 430 || harness_fail "the window does not show the screen under the pointer"
cp "$HARNESS_DIR/shot.png" "$shot"
echo "Wrote $shot"
