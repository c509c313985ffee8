#!/usr/bin/env bash
# The monitors' profiles of the Windows build under Wine: Display P3 put on the X root window,
# which Wine gives its monitor, and then none, where Wine gives its own sRGB profile.
#
# usage: icm_profiles_test.sh path/to/lentix_win32_icm_tests.exe path/to/colour_profile_tool
set -euo pipefail
exe=${1:?usage: icm_profiles_test.sh TESTS.exe path/to/colour_profile_tool}
tool=${2:?usage: icm_profiles_test.sh TESTS.exe path/to/colour_profile_tool}
here=$(cd "$(dirname "$0")" && pwd)
[[ -x $tool ]] || { echo "FAIL: no $tool: build the Linux tree first (its tests' tools)"; exit 1; }
source "$here/../desktop/harness.sh"
source "$here/wine_harness.sh"

harness_init
wine_init
harness_start_x
wine_prefix

# run FILTER: the cases of FILTER pass under Wine.
run() {
    local status=0 log
    wine "$exe" --gtest_color=no --gtest_filter="$1" >"$HARNESS_DIR/gtest.log" 2>&1 || status=$?
    log=$(tr -d '\r' <"$HARNESS_DIR/gtest.log")
    printf '%s\n' "$log"
    ((status == 0)) && grep -q '^\[  PASSED  \]' <<<"$log" || harness_fail "the cases $1 did not pass (status $status)"
}
"$tool" put root p3 || harness_fail "could not put Display P3 on the root window"
run 'IcmProfiles.DisplayP3*:IcmProfiles.APoint*'
"$tool" put root none
run 'IcmProfiles.WinesOwn*'
echo "PASS: the monitors' profiles under Wine"
