#!/usr/bin/env bash
# The test portal, the producer and the PipeWire daemon together, without the program: a
# client of the portal's own (portal_client.py, stream_probe) asks for both monitors with
# cursor metadata and a restore token. The streams' places, their pictures, the pointer as
# metadata in picture-less buffers, the restore token good for one start, a refusal, the
# session closed and a stream's end.
#
# usage: portal_pieces_test.sh path/to/stream_producer path/to/stream_probe
set -euo pipefail

producer=${1:?usage: portal_pieces_test.sh path/to/stream_producer path/to/stream_probe}
probe=${2:?usage: portal_pieces_test.sh path/to/stream_producer path/to/stream_probe}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"

harness_init
portal_start_bus
portal_start_pipewire
portal_start_producer "$producer" BGRx 0,0,1024,768 1024,0,640,480
portal_start_service

expected() { awk "$PORTAL_KNOWN"' BEGIN { split(known('"$1"', '"$2"'), c, " "); print c[1] "," c[2] "," c[3] }'; }

# run_client NAME [OPTION...]: a client whose lines go to $HARNESS_DIR/NAME.out.
run_client() {
    local name=$1
    shift
    harness_spawn "$PORTAL_PYTHON" "$here/portal_client.py" "$probe" "$@" >"$HARNESS_DIR/$name.out" 2>"$HARNESS_DIR/$name.err"
    client_out=$HARNESS_DIR/$name.out
    client_pid=$HARNESS_LAST_PID
}
said() { grep -qx "$1" "$client_out"; }
expect_line() { harness_wait 10 said "$1" || harness_fail "the client did not say '$1':
$(cat "$client_out" "${client_out%.out}.err")"; }

# The first start: both monitors at their places, each showing its part of the desktop.
run_client first
expect_line "stream $(portal_node 0) 0 0 1024 768"
expect_line "stream $(portal_node 1) 1024 0 640 480"
expect_line "token token-1"
expect_line "format 0 BGRx 1024 768"
expect_line "format 1 BGRx 640 480"
expect_line "frame 0 $(expected 0 0) $(expected 1023 767)"
expect_line "frame 1 $(expected 1024 0) $(expected 1663 479)"
selected=$(portal_calls SelectSources)
for option in '"types": 1' '"multiple": true' '"cursor_mode": 4' '"persist_mode": 2'; do
    [[ $selected == *"$option"* ]] || harness_fail "the client's SelectSources lacks $option: $selected"
done

# The pointer goes in buffers without a picture; the monitor it leaves says so.
portal_produce cursor 0 5 6
expect_line "cursor 0 5 6"
portal_produce cursor 1 630 470
expect_line "nocursor 0"
expect_line "cursor 1 630 470"
frames=$(grep -c '^frame' "$client_out")
portal_produce fill 0 112233
expect_line "frame 0 17,34,51 17,34,51"
(($(grep -c '^frame' "$client_out") == frames + 1)) || harness_fail "a cursor's move came with a picture:
$(cat "$client_out")"

# The token given at the first start restores the session without a dialog, once, and the
# new consumer starts with the whole picture.
run_client second --token token-1
expect_line "response Start 0"
[[ $(portal_calls SelectSources | tail -n1) == *'"restored": true'* ]] || harness_fail "the restore token was not taken"
expect_line "token token-2"
expect_line "frame 0 17,34,51 17,34,51"

# A token serves one start; with an old one the dialog shows again, and the user refuses.
portal_control SetAnswer string:cancel
run_client refused --token token-1
expect_line "response Start 1"
[[ $(portal_calls SelectSources | tail -n1) == *'"restored": false'* ]] || harness_fail "a used token was taken again"

# The user stops sharing: the sessions close and the streams end.
client_out=$HARNESS_DIR/first.out
portal_control CloseSessions
expect_line closed
portal_produce end 0
expect_line "ended 0"
echo "PASS"
