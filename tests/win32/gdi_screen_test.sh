#!/usr/bin/env bash
# gdi_screen_test.sh TEST.exe [GTEST OPTION...]: the screen-read tests under Wine on a
# virtual desktop whose every pixel is known; ends with the line "N passed, N failed".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/harness.sh"
source "$here/../wine/wine_harness.sh"
exe=$1
shift

harness_init
wine_init
# No window manager, whose tray would cover part of the picture.
harness_start_x 1024x768x24
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"
wine_prefix

set +e
wine "$exe" --gtest_color=no "$@" >"$HARNESS_DIR/gtest.log" 2>&1
status=$?
set -e
log=$(tr -d '\r' <"$HARNESS_DIR/gtest.log")
echo "$log"
passed=$(grep -c '^\[       OK \]' <<<"$log" || true)
failed=$(grep -c '^\[  FAILED  \] [^ ]*\.[^ ]* (' <<<"$log" || true)
echo "$passed passed, $failed failed"
[[ $status -eq 0 && $failed -eq 0 && $passed -gt 0 ]]
