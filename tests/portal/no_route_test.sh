#!/usr/bin/env bash
# A Wayland session that offers the program no way to see the screen: a compositor without
# screencopy and no screen-cast portal. The program starts, says so plainly once, shows a
# black view and keeps running: a second start still hands over to it. The portal is missing
# in one of three ways:
#   no-portal       the session bus has no portal on it
#   no-bus          there is no session bus at all
#   silent-portal   the portal's name is owned by a program that never answers
#
# usage: no_route_test.sh path/to/lentix path/to/bare_compositor path/to/lentix_selection_text CASE
set -euo pipefail

usage="usage: no_route_test.sh path/to/lentix path/to/bare_compositor path/to/lentix_selection_text no-portal|no-bus|silent-portal"
lentix=${1:?$usage}
compositor=${2:?$usage}
selection_text=${3:?$usage}
case=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
harness_start_x 1664x768x24
harness_start_wm
case $case in
no-portal) portal_start_bus ;;
no-bus) export DBUS_SESSION_BUS_ADDRESS=unix:path=$HARNESS_DIR/no-bus ;;
silent-portal)
    portal_start_bus
    harness_spawn "$PORTAL_PYTHON" -c '
import dbus, time
dbus.SessionBus().request_name("org.freedesktop.portal.Desktop")
time.sleep(3600)'
    harness_wait 10 portal_has_name org.freedesktop.portal.Desktop || harness_fail "the silent portal did not take its name"
    ;;
*) harness_fail "$usage" ;;
esac
portal_start_compositor "$compositor"

# A portal that never answers holds the start until the program's first question to it has
# timed out; the program asks it nothing more.
start_seconds=15
[[ $case == silent-portal ]] && start_seconds=25
portal_start_lentix "$lentix" "$start_seconds"
portal_notice_says "Lentix cannot see the screen on this desktop*"
PORTAL_MONITORS="" portal_check_view 300 200 "with no route: black" || harness_fail "the view is not black"

# The program still answers: a second start hands over to it, and pick mode starts.
timeout "$(harness_seconds 20)" "$lentix" --pick || harness_fail "lentix --pick ended with status $?"
titled() { [[ $(xdotool getwindowname "$LENTIX_WINDOW") == "$1" ]]; }
harness_wait 10 titled ':: Lentix :: Pick Mode ::' || harness_fail "the running program did not enter pick mode"
xdotool key Escape
harness_wait 10 titled ':: Lentix ::' || harness_fail "Escape did not end pick mode"
portal_lentix_runs || harness_fail "the program ended"
harness_lacks_window Lentix || harness_fail "the notice was shown again"
echo "PASS: no route to the screen ($case): told once, black, still running"
