#!/usr/bin/env bash
# Starting without an X display: with DISPLAY unset, empty, or naming a display no server
# answers on, and with "-display" naming one, the program says so in one line and ends with
# status 1, before Qt could abort it. "-display" naming a server that answers is honoured
# as Qt honours it, whatever DISPLAY says.
#
# usage: no_display_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: no_display_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
harness_init

# A display number no server listens on, by socket or lock file.
free=987
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] || grep -q "/tmp/.X11-unix/X$free\$" /proc/net/unix; do
    free=$((free + 1))
done

# refused WHY WANT COMMAND...: COMMAND ends with status 1 and prints the line WANT alone.
failed=()
refused() {
    local why=$1 want=$2 status=0
    shift 2
    timeout 20 "$@" >"$HARNESS_DIR/out" 2>"$HARNESS_DIR/err" || status=$?
    if ((status != 1)); then
        failed+=("$why: status $status, not 1 (stderr: $(head -c 300 "$HARNESS_DIR/err"))")
    elif [[ $(cat "$HARNESS_DIR/err") != "$want" || -s $HARNESS_DIR/out ]]; then
        failed+=("$why: printed '$(cat "$HARNESS_DIR/out" "$HARNESS_DIR/err")', not '$want'")
    fi
}
unset_line="lentix: cannot open an X display: DISPLAY is not set"
refused "DISPLAY unset" "$unset_line" env -u DISPLAY "$lentix"
refused "DISPLAY empty" "$unset_line" env DISPLAY= "$lentix"
refused "DISPLAY=:$free" "lentix: cannot open the X display ':$free'" env DISPLAY=:$free "$lentix"
harness_start_x 1024x768x24
refused "-display :$free over a working DISPLAY" "lentix: cannot open the X display ':$free'" \
    "$lentix" -display :$free
((${#failed[@]} == 0)) || harness_fail "$(IFS=';'; echo "${failed[*]}")"

server=$DISPLAY
harness_spawn env DISPLAY= "$lentix" -display "$server"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "started with -display $server, the program ended with status $status on SIGTERM"
echo "PASS: no X display: one line and status 1; -display is honoured"
