#!/usr/bin/env bash
# run_gtest.sh [--log-pixels DPI] TEST.exe [GTEST OPTION...]: runs a GoogleTest executable of
# the Windows build under Wine on a private Xvfb, and ends with the line "N passed, N failed".
# With --log-pixels the prefix's desktop has that DPI, which the tests read from
# LENTIX_LOG_PIXELS (96 without it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/harness.sh"
source "$here/wine_harness.sh"
log_pixels=""
if [[ ${1:-} == --log-pixels ]]; then
    log_pixels=${2:?usage: run_gtest.sh [--log-pixels DPI] TEST.exe [GTEST OPTION...]}
    shift 2
fi
exe=$1
shift

harness_init
wine_init
harness_start_x
wine_prefix
if [[ -n $log_pixels ]]; then
    wine_log_pixels "$log_pixels"
    export LENTIX_LOG_PIXELS=$log_pixels
fi

# run_once: runs the executable, its output in gtest.log; sets status.
run_once() {
    set +e
    wine "$exe" --gtest_color=no "$@" >"$HARNESS_DIR/gtest.log" 2>&1
    status=$?
    set -e
}
run_once "$@"
# A program that printed nothing at all never ran: Wine could not start it (seen now and then
# on a loaded machine). That is no result of the tests; they get one more start.
if [[ ! -s $HARNESS_DIR/gtest.log ]]; then
    echo "Wine ran nothing of $exe (exit status $status); starting it once more"
    run_once "$@"
fi
log=$(tr -d '\r' <"$HARNESS_DIR/gtest.log")
printf '%s\n' "$log"
passed=$(grep -c '^\[       OK \]' <<<"$log" || true)
failed=$(grep -c '^\[  FAILED  \] [^ ]*\.[^ ]* (' <<<"$log" || true)
((status == 0)) || echo "$exe ended with exit status $status"
echo "$passed passed, $failed failed"
[[ $status -eq 0 && $failed -eq 0 && $passed -gt 0 ]]
