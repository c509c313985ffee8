#!/usr/bin/env bash
# Runs the screen-read tests on a virtual desktop whose every pixel is known.
# usage: xcb_screen_test.sh path/to/lentix_xcb_screen_test [Xvfb option...]
set -euo pipefail
test_program=${1:?usage: xcb_screen_test.sh path/to/lentix_xcb_screen_test [Xvfb option...]}
shift
. "$(dirname "$0")/harness.sh"
harness_init
# No window manager, whose tray would cover part of the picture; -noreset keeps the picture
# on the root when the client that put it there leaves.
harness_start_x 1024x768x24 -noreset "$@"
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"
"$test_program"
