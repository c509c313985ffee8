#!/usr/bin/env bash
# The user's consent to share the screen, on the real program with the test portal. The
# restore token of a start is kept and passed at the next, which then needs no dialog (the
# portal would refuse if it asked), and the new token replaces it. A token the desktop has
# forgotten, and the user's refusal then, give a notice and drop the token; "Share the Screen
# Again" asks afresh. When the user stops sharing (the session closed, the streams gone) the
# view goes black with a notice, and sharing again brings it back. The program never hangs:
# its view answers after each step.
#
# usage: portal_consent_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor
#        path/to/lentix_selection_text
set -euo pipefail

usage="usage: portal_consent_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/lentix_selection_text"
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

last_select() { portal_calls SelectSources | tail -n1; }
starts() { portal_calls Start | wc -l; }
starts_reach() { (($(starts) >= $1)); }

# The first start asks the user, who agrees.
portal_start_lentix "$lentix"
portal_produce cursor 0 300 200
portal_check_view 300 200 "after the first start" || harness_fail "no live view after the user agreed"
harness_wait 10 portal_token_is token-1 || harness_fail "the settings do not keep the restore token: '$(portal_stored_token)'"
portal_stop_lentix

# The next start passes the token; the portal restores the session without asking, though
# the user would refuse now, and gives a new token.
portal_control SetAnswer string:cancel
portal_start_lentix "$lentix"
harness_wait 10 starts_reach 2 || harness_fail "the second start did not ask the portal"
[[ $(last_select) == *'"restore_token": "token-1"'* ]] || harness_fail "the second start did not pass the kept token: $(last_select)"
[[ $(last_select) == *'"restored": true'* ]] || harness_fail "the portal did not restore the session"
portal_check_view 300 200 "after a restored start" || harness_fail "no live view after a restored start"
harness_wait 10 portal_token_is token-2 || harness_fail "the new token did not replace the old one: '$(portal_stored_token)'"
portal_stop_lentix

# The desktop forgot the permission; the dialog shows and the user refuses.
portal_control RevokeTokens
portal_start_lentix "$lentix"
portal_notice_says "*Lentix cannot show the screen*"
[[ $(last_select) == *'"restore_token": "token-2"'* ]] || harness_fail "the third start did not pass the kept token: $(last_select)"
harness_wait 10 portal_token_is "" || harness_fail "a refused token is still kept: '$(portal_stored_token)'"
PORTAL_MONITORS="" portal_check_view 300 200 "after the refusal: black" || harness_fail "the view is not black after the refusal"
portal_lentix_runs || harness_fail "the program ended after the refusal"

# Asked again, the user agrees.
portal_control SetAnswer string:grant
portal_menu s
harness_wait 10 starts_reach 4 || harness_fail "Share the Screen Again did not ask the portal"
[[ $(last_select) != *restore_token* ]] || harness_fail "asked again, the program passed a dropped token: $(last_select)"
portal_check_view 300 200 "after sharing again" || harness_fail "no live view after sharing again"
harness_wait 10 portal_token_is token-3 || harness_fail "the token of the new share is not kept: '$(portal_stored_token)'"

# The user stops sharing: the desktop closes the session and ends the streams.
portal_control CloseSessions
portal_produce end 0
portal_produce end 1
portal_notice_says "*no longer sees the screen*"
PORTAL_MONITORS="" portal_check_view 300 200 "after the sharing stopped: black" || harness_fail "the view is not black after the sharing stopped"

# Shared again: new streams, and the view is live again.
portal_produce renew 0
portal_produce renew 1
portal_menu s
portal_produce cursor 1 100 50
portal_check_view 1124 50 "after sharing again, on new streams" || harness_fail "no live view after sharing again"
echo "PASS: consent kept, refused, asked again; sharing stopped and started again"
