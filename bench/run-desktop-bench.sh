#!/usr/bin/env bash
# Runs the desktop backend's benchmarks under a private Xvfb with jwm. Usage:
#   bench/run-desktop-bench.sh [build folder] [benchmark options...]
set -euo pipefail
build=${1:-build}
shift || true
source "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/harness.sh"
harness_init
harness_start_x
harness_start_wm
"$build/bench/lentix_bench_desktop" "$@"
