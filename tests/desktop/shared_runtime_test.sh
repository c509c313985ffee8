#!/usr/bin/env bash
# A runtime folder open to other users, where another user keeps a lock file held and a
# socket that answers "ok" at the program's names: the program does not take them for a
# running Lentix. It says that it does not use that folder, starts with its window, and takes
# its lock in a private folder of its own, where a second start finds it.
#
# usage: shared_runtime_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: shared_runtime_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

title=':: Lentix ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
export TMPDIR=$HARNESS_DIR/tmp
mkdir -p "$TMPDIR"
# Another user's where the test may make one (as root), else a folder open to all.
other() { if [[ $(id -u) == 0 ]]; then chown nobody "$@"; fi; }
shared=$HARNESS_DIR/shared
mkdir -p "$shared"
chmod 0777 "$shared"
other "$shared"
export XDG_RUNTIME_DIR=$shared
name=lentix-$(tr -c 'A-Za-z0-9.\n-' '_' <<<"${DISPLAY%.*}")

touch "$shared/$name.lock"
chmod 0666 "$shared/$name.lock"
other "$shared/$name.lock"
harness_spawn python3 -c '
import fcntl, socket, sys
lock = open(sys.argv[1] + ".lock")
fcntl.flock(lock, fcntl.LOCK_EX)
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1] + ".socket")
s.listen(8)
print("listening", flush=True)
while True:
    c, _ = s.accept()
    c.recv(256)
    c.sendall(b"ok\n")
    c.close()
' "$shared/$name" >"$HARNESS_DIR/fake.out"
listening() { [[ $(cat "$HARNESS_DIR/fake.out") == listening ]]; }
harness_wait 10 listening || harness_fail "the other user's socket did not listen"

harness_spawn "$lentix" 2>"$HARNESS_DIR/first.err"
first=$HARNESS_LAST_PID
harness_wait 15 harness_has_window "$title" ||
    harness_fail "the program made no window beside another user's files: $(cat "$HARNESS_DIR/first.err")"
grep -qF "the runtime folder $shared is not this user's alone" "$HARNESS_DIR/first.err" ||
    harness_fail "the program did not say why it leaves the runtime folder: $(cat "$HARNESS_DIR/first.err")"
[[ -e $TMPDIR/lentix-$(id -u)/$name.lock ]] || harness_fail "no lock in the private folder $TMPDIR/lentix-$(id -u)"

status=0
timeout "$(harness_seconds 20)" "$lentix" 2>"$HARNESS_DIR/second.err" || status=$?
[[ $status == 0 ]] || harness_fail "a second start ended with status $status: $(cat "$HARNESS_DIR/second.err")"
[[ $(harness_windows_titled "$title" | wc -l) == 1 ]] || harness_fail "the second start made a window of its own"
kill -0 "$first" || harness_fail "the first start ended"
echo "PASS"
