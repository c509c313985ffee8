#!/usr/bin/env bash
# Builds Lentix and runs every test: the scenario tests on the in-memory platform, the
# desktop tests of the real program under Xvfb and a one-minute soak; then the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer, with each fuzz target run
# briefly over its corpus; then the Windows build, its tests and lentix.exe under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
lentix_install_missing "${lentix_packages[@]}" "${lentix_test_packages[@]}" \
  "${lentix_windows_packages[@]}" "${lentix_wine_packages[@]}"
lentix_build
(cd "$LENTIX_BUILD" && ctest --output-on-failure -j "$(nproc)")

lentix_build_sanitized
# A leak, an overflow or undefined behaviour anywhere fails the test it happens in.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$LENTIX_BUILD_SANITIZED" && ctest --output-on-failure -j "$(nproc)")

lentix_build_windows
(cd "$LENTIX_BUILD_WINDOWS" && ctest --output-on-failure -j "$(nproc)")
