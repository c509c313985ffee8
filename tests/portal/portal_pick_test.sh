#!/usr/bin/env bash
# The desktop's own colour pick, where the user declined to share the screen: the notice
# says so and points to the pick; "Pick a Colour with the Desktop..." asks the Screenshot
# portal, and the colour it answers is copied; a cancelled pick copies nothing.
#
# usage: portal_pick_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_pick_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
selection_text=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed (package: xclip)"

harness_init
portal_start_desktop "$producer" "$compositor" BGRx 0,0,1024,768

portal_control SetAnswer string:cancel
portal_start_lentix "$lentix"
portal_notice_says "*declined*Pick a Colour*"

clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
picks() { portal_calls PickColor | wc -l; }
picks_reach() { (($(picks) >= $1)); }

# (0.2, 0.4, 0.6) of full intensity is (51, 102, 153).
portal_control SetPickedColour double:0.2 double:0.4 double:0.6
portal_menu d
harness_wait 10 picks_reach 1 || harness_fail "the menu did not ask the portal for a pick"
harness_wait 10 clipboard_is "#336699" || harness_fail "the pick copied '$(xclip -o -selection clipboard 2>&1)', not '#336699'"

portal_control SetPickedColour double:-1 double:0 double:0
portal_menu d
harness_wait 10 picks_reach 2 || harness_fail "the menu did not ask the portal for a second pick"
# The pick's answer has come and gone once the program answers its menu again.
portal_menu d
harness_wait 10 picks_reach 3 || harness_fail "the program did not answer after a cancelled pick"
clipboard_is "#336699" || harness_fail "a cancelled pick changed the clipboard to '$(xclip -o -selection clipboard 2>&1)'"
echo "PASS: the desktop's colour pick, and a cancelled one"
