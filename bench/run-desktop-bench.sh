#!/usr/bin/env bash
# Runs the desktop backend's benchmarks under a private Xvfb with jwm. Usage:
#   bench/run-desktop-bench.sh [build folder] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
source "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/harness.sh"
harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/desk.png"
harness_set_background "$HARNESS_DIR/desk.png"
"$build/bench/lentix_bench_desktop" "$@"
