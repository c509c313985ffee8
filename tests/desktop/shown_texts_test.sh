#!/usr/bin/env bash
# Runs the test of the texts the desktop backend shows on a virtual desktop with jwm and its
# notification area, which the tray's tip needs.
# usage: shown_texts_test.sh path/to/lentix_shown_texts_test
set -euo pipefail
test_program=${1:?usage: shown_texts_test.sh path/to/lentix_shown_texts_test}
. "$(dirname "$0")/harness.sh"
harness_init
harness_start_x 1024x768x24
harness_start_wm
"$test_program"
