#!/usr/bin/env bash
# The real program behind the desktop's real portal frontend (xdg-desktop-portal), which
# fronts the test portal as a desktop's backend: the frontend makes the requests and
# sessions, keeps the restore tokens in its permission store and hands out a PipeWire
# connection that sees only the shared streams. The live view on both monitors, the token
# kept and passed so that the next start needs no dialog, and the sharing stopped by the
# desktop.
#
# usage: portal_frontend_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_frontend_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
selection_text=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
portal_start_desktop --frontend "$producer" "$compositor" BGRx 0,0,1024,768 1024,0,640,480

portal_start_lentix "$lentix"
portal_produce cursor 0 300 200
portal_check_view 300 200 "on the left monitor" || harness_fail "no live view through the frontend"
portal_produce cursor 1 100 50
portal_check_view 1124 50 "on the right monitor" || harness_fail "no live view of the right monitor through the frontend"
has_token() { [[ -n $(portal_stored_token) ]]; }
harness_wait 10 has_token || harness_fail "the settings keep no restore token"
first=$(portal_stored_token)
portal_stop_lentix

# The frontend takes the kept token back and hands the backend its restore data: no dialog,
# though the user would refuse now.
portal_control SetAnswer string:cancel
portal_start_lentix "$lentix"
restored() { [[ $(portal_calls SelectSources | tail -n1) == *'"restored": true'* ]]; }
harness_wait 10 restored || harness_fail "the kept token ($first) did not restore the session: $(portal_calls SelectSources)"
portal_produce cursor 0 300 200
portal_check_view 300 200 "after a restored start" || harness_fail "no live view after a restored start"
harness_wait 10 has_token || harness_fail "the settings lost the restore token"

# The desktop stops the sharing.
portal_control CloseSessions
portal_produce end 0
portal_produce end 1
portal_notice_says "*no longer sees the screen*"
PORTAL_MONITORS="" portal_check_view 300 200 "after the sharing stopped: black" || harness_fail "the view is not black after the sharing stopped"
portal_lentix_runs || harness_fail "the program ended when the sharing stopped"
echo "PASS: the live view and the consent behind xdg-desktop-portal"
