#!/usr/bin/env bash
# run_gtest.sh TEST.exe [GTEST OPTION...]: runs a GoogleTest executable of the Windows build
# under Wine on a private Xvfb, and ends with the line "N passed, N failed".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/harness.sh"
source "$here/wine_harness.sh"
exe=$1
shift

harness_init
wine_init
harness_start_x
wine_prefix

set +e
wine "$exe" --gtest_color=no "$@" >"$HARNESS_DIR/gtest.log" 2>&1
status=$?
set -e
tr -d '\r' <"$HARNESS_DIR/gtest.log"
log=$(tr -d '\r' <"$HARNESS_DIR/gtest.log")
passed=$(grep -c '^\[       OK \]' <<<"$log" || true)
failed=$(grep -c '^\[  FAILED  \] [^ ]*\.[^ ]* (' <<<"$log" || true)
echo "$passed passed, $failed failed"
[[ $status -eq 0 && $failed -eq 0 && $passed -gt 0 ]]
