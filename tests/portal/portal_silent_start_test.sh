#!/usr/bin/env bash
# A portal that takes the question to share the screen and then neither shows a dialog nor
# answers. The program's window shows all the same, its view black while it waits, and it
# ends on SIGTERM; after a minute without an answer it says the desktop may be broken, and
# "Share the Screen Again" asks afresh, which a working portal then answers.
#
# usage: portal_silent_start_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_silent_start_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
selection_text=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
portal_start_desktop "$producer" "$compositor" BGRx 0,0,1024,768 1024,0,640,480
portal_control SetAnswer string:never
starts() { portal_calls Start | wc -l; }
starts_reach() { (($(starts) >= $1)); }

# The window comes while the portal holds the question, and the end signals are heard.
portal_start_lentix "$lentix"
harness_wait 10 starts_reach 1 || harness_fail "the program did not ask the portal to share the screen"
PORTAL_MONITORS="" portal_check_view 300 200 "while the portal does not answer: black" || harness_fail "the view is not black while waiting"
harness_screenshot "$HARNESS_DIR/waiting.png"
harness_keep_shot "$HARNESS_DIR/waiting.png" waiting
portal_stop_lentix

# A minute without an answer is told; asked again, the portal answers.
portal_start_lentix "$lentix"
harness_wait 10 starts_reach 2 || harness_fail "the second start did not ask the portal"
portal_control SetAnswer string:grant
harness_wait 90 harness_has_window Lentix || harness_fail "no notice after a minute without an answer"
portal_notice_says "*has not answered for a minute*Share the Screen Again*"
portal_menu s
harness_wait 10 starts_reach 3 || harness_fail "Share the Screen Again did not ask the portal"
portal_produce cursor 0 300 200
portal_check_view 300 200 "after sharing again" || harness_fail "no live view after sharing again"
portal_stop_lentix
echo "PASS: the window shows while the portal does not answer; a minute later it is told, and sharing is asked again"
