#!/usr/bin/env bash
# Files at the names of the single instance's lock and socket that the program did not make:
# a link, a FIFO, and (run as root) another user's socket. None is followed or used. At the
# lock's name the program says what lies there, starts with its window all the same and
# leaves the file as it was; at the socket's name a later start says what lies there and ends
# with status 1, and the socket a link leads to hears nothing.
#
# usage: instance_in_the_way_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: instance_in_the_way_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

title=':: Lentix ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
base=$XDG_RUNTIME_DIR/lentix-$(tr -c 'A-Za-z0-9.\n-' '_' <<<"${DISPLAY%.*}")

# A socket of the user's own that answers every line "ok", as a running Lentix would, and
# writes down each line it hears.
harness_spawn python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.listen(8)
print("listening", flush=True)
while True:
    c, _ = s.accept()
    with open(sys.argv[2], "ab") as heard:
        heard.write(c.recv(256))
    c.sendall(b"ok\n")
    c.close()
' "$HARNESS_DIR/decoy.socket" "$HARNESS_DIR/decoy.heard" >"$HARNESS_DIR/decoy.out"
listening() { [[ $(cat "$HARNESS_DIR/decoy.out") == listening ]]; }
harness_wait 10 listening || harness_fail "the decoy socket did not listen"

# put_in_the_way KIND PATH: a link to a missing file, or a FIFO, at PATH.
put_in_the_way() {
    case $1 in
        link) ln -s "$HARNESS_DIR/missing" "$2" ;;
        fifo) mkfifo "$2" ;;
        link-to-decoy) ln -s "$HARNESS_DIR/decoy.socket" "$2" ;;
    esac
}

# kind_of PATH: what stat says PATH is, without following a link.
kind_of() { stat -c '%F' "$1"; }

# At the lock's name: the program runs without it, says so, and leaves the file alone.
for kind in link fifo; do
    put_in_the_way "$kind" "$base.lock"
    before=$(kind_of "$base.lock")
    harness_spawn "$lentix" 2>"$HARNESS_DIR/$kind.err"
    program=$HARNESS_LAST_PID
    harness_wait 15 harness_has_window "$title" ||
        harness_fail "with $kind at the lock's name the program made no window: $(cat "$HARNESS_DIR/$kind.err")"
    said=${kind/fifo/FIFO}
    grep -qF "$base.lock is a $said, not Lentix's own" "$HARNESS_DIR/$kind.err" ||
        harness_fail "with $kind at the lock's name the program did not say so: $(cat "$HARNESS_DIR/$kind.err")"
    kill -TERM "$program"
    wait "$program" || harness_fail "with $kind at the lock's name the program did not end well on SIGTERM"
    [[ $(kind_of "$base.lock") == "$before" ]] || harness_fail "the $kind at the lock's name became $(kind_of "$base.lock")"
    [[ ! -e $HARNESS_DIR/missing ]] || harness_fail "the link at the lock's name was followed"
    rm "$base.lock"
done

# At the socket's name, beside a running program's lock: a later start uses nothing there.
harness_spawn "$lentix" 2>"$HARNESS_DIR/first.err"
harness_find_window "$title"
has_socket() { [[ -S $base.socket ]]; }
harness_wait 10 has_socket || harness_fail "the program made no socket: $(cat "$HARNESS_DIR/first.err")"
cases=("link-to-decoy a link" "fifo a FIFO")
if [[ $(id -u) == 0 ]]; then
    # Run as root, the test can make the decoy another user's: at the name itself, no link.
    cases+=("others another user's")
fi
for row in "${cases[@]}"; do
    read -r kind said <<<"$row"
    rm "$base.socket"
    if [[ $kind == others ]]; then
        ln "$HARNESS_DIR/decoy.socket" "$base.socket"
        chown nobody "$base.socket"
    else
        put_in_the_way "$kind" "$base.socket"
    fi
    status=0
    timeout "$(harness_seconds 20)" "$lentix" 2>"$HARNESS_DIR/socket-$kind.err" || status=$?
    [[ $status == 1 ]] || harness_fail "with $said at the socket's name a later start ended with status $status"
    grep -qF "$base.socket is $said, not the socket of this display's Lentix" "$HARNESS_DIR/socket-$kind.err" ||
        harness_fail "with $said at the socket's name a later start did not say so: $(cat "$HARNESS_DIR/socket-$kind.err")"
    [[ ! -s $HARNESS_DIR/decoy.heard ]] || harness_fail "the decoy socket heard: $(cat "$HARNESS_DIR/decoy.heard")"
done
[[ $(harness_windows_titled "$title" | wc -l) == 1 ]] || harness_fail "a later start made a window of its own"
echo "PASS"
