#!/usr/bin/env bash
# Idle clients of the instance socket, under a lowered descriptor limit: a hundred connections
# that never send a line are all closed by the program, a few at a time, each after a second;
# a later start is answered after them, and at SIGTERM the settings are saved.
#
# usage: idle_clients_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: idle_clients_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

title=':: Lentix ::'
clients=100

harness_init
harness_start_x 1024x768x24
harness_start_wm
settings=$XDG_CONFIG_HOME/lentix/settings.reg

# Fewer descriptors than the idle clients need.
harness_spawn bash -c 'ulimit -n 80 && exec "$0"' "$lentix"
program=$HARNESS_LAST_PID
harness_find_window "$title"
socket=$(echo "$XDG_RUNTIME_DIR"/lentix-*.socket)
[[ -S $socket ]] || harness_fail "no instance socket in $XDG_RUNTIME_DIR"

# Connects, sends nothing, and says how many of its connections the program closed by the
# bound.
python3 - "$socket" "$clients" "$(harness_seconds 30)" >"$HARNESS_DIR/idle.out" <<'PY'
import select, socket, sys, time
path, count, bound = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
open_ = []
for _ in range(count):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(path)
    open_.append(s)
closed = 0
end = time.monotonic() + bound
while open_ and time.monotonic() < end:
    ready, _, _ = select.select(open_, [], [], 0.2)
    for s in ready:
        try:
            data = s.recv(16)
        except ConnectionResetError:
            data = b""
        if not data:
            open_.remove(s)
            s.close()
            closed += 1
print(closed)
PY
[[ $(cat "$HARNESS_DIR/idle.out") == "$clients" ]] ||
    harness_fail "the program closed $(cat "$HARNESS_DIR/idle.out") of $clients idle clients"

status=0
timeout "$(harness_seconds 20)" "$lentix" 2>"$HARNESS_DIR/second.err" || status=$?
[[ $status == 0 ]] || harness_fail "a start after the idle clients ended with status $status: $(cat "$HARNESS_DIR/second.err")"

kill -TERM "$program"
ended() { ! kill -0 "$program"; }
harness_wait 10 ended || harness_fail "the program did not end at SIGTERM"
[[ -s $settings ]] || harness_fail "the settings were not saved at the end"
echo "PASS"
