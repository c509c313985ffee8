#!/usr/bin/env bash
# Times the Windows program's tick under Wine on a private Xvfb, over a colourful picture.
#   bench/run-wine-bench.sh build-win [TICKS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: run-wine-bench.sh BUILD-WIN [TICKS]}" && pwd)
source "$root/tests/desktop/harness.sh"
source "$root/tests/wine/wine_harness.sh"
harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"
wine "$build/bench/lentix_win32_tick_cost.exe" "$(wine_path "$build")" "${2:-400}" 2>/dev/null | tr -d '\r'
