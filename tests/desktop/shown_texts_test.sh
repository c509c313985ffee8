#!/usr/bin/env bash
# Runs the test of the texts the desktop backend shows on a virtual desktop with jwm and its
# notification area, which the tray's tip needs.
# usage: shown_texts_test.sh path/to/lentix_shown_texts_test [GoogleTest option...]
set -euo pipefail
test_program=${1:?usage: shown_texts_test.sh path/to/lentix_shown_texts_test [GoogleTest option...]}
shift
. "$(dirname "$0")/harness.sh"
harness_init
# No session bus: the tray's icon goes into X11's system tray, whatever the user's session
# runs, and libdbus does not try to start a bus for the X display.
export DBUS_SESSION_BUS_ADDRESS=disabled:
harness_start_x 1024x768x24
harness_start_wm
"$test_program" "$@"
