#!/usr/bin/env bash
# Builds Lentix and starts it on the current X display. Without a display it gives a demo:
# Xvfb with jwm, a colourful picture on the screen, the pointer moving across it, and a
# screenshot in lentix-demo.png; everything it started is stopped again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
lentix_install_missing "${lentix_packages[@]}"
lentix_build

if [ -n "${DISPLAY:-}" ]; then
  exec "$LENTIX_BUILD/lentix"
fi

source "$LENTIX_ROOT/tests/desktop/harness.sh"
harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/sample.png" \
  -fill none -stroke white -strokewidth 3 -draw "circle 700,420 700,300" \
  -stroke none -fill '#5e2ca5' -draw "rectangle 760,380 900,460" \
  -fill white -pointsize 64 -annotate +420+650 'Lentix'
harness_set_background "$HARNESS_DIR/sample.png"

xdotool mousemove 600 350
harness_spawn "$LENTIX_BUILD/lentix"
harness_find_window ':: Lentix ::'
for step in $(seq 0 40); do
  xdotool mousemove $((600 + step * 5)) $((350 + step * 2))
  sleep 0.05
done
sleep 0.5
harness_screenshot "$LENTIX_ROOT/lentix-demo.png"
echo "Wrote $LENTIX_ROOT/lentix-demo.png"
