#!/usr/bin/env bash
# Ending through the desktop: SIGTERM, SIGINT and SIGHUP (the X session closing) end the
# program through its own exit, which saves the settings, with status 0. A signal that was
# ignored when the program started (nohup, a shell's background job) stays ignored. A FIFO in
# the settings file's place does not keep the program from starting or ending.
#
# usage: end_signals_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: end_signals_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

harness_init
harness_start_x 1024x768x24
settings=$XDG_CONFIG_HOME/lentix/settings.reg

# ignores PID SIGNAL: whether the process ignores SIGNAL (its bit in the kernel's SigIgn mask).
ignores() {
    local mask
    mask=$(awk '/^SigIgn:/ { print $2 }' "/proc/$1/status")
    (((16#$mask >> ($(kill -l "$2") - 1)) & 1))
}

# ends_on SIGNAL [ignored]: starts the program, sends SIGNAL and checks how it ends.
ends_on() {
    local signal=$1 status=0
    rm -f "$settings"
    if [[ ${2:-} == ignored ]]; then
        harness_spawn env --ignore-signal="$signal" "$lentix"
    else
        # A background job of a script starts with SIGINT ignored; the desktop's programs do not.
        harness_spawn env --default-signal=INT "$lentix"
    fi
    local pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    if [[ ${2:-} == ignored ]]; then
        # The system drops a signal that the process ignores, so the program, running now,
        # must still ignore it.
        ignores "$pid" "$signal" || harness_fail "the program handles SIG$signal, which it was started to ignore"
        kill -s "$signal" "$pid"
        kill -s TERM "$pid"
    else
        kill -s "$signal" "$pid"
    fi
    wait "$pid" || status=$?
    ((status == 0)) || harness_fail "SIG$signal: the program ended with status $status"
    grep -q '"LastCoordX"=' "$settings" 2>/dev/null || harness_fail "SIG$signal: the program ended without saving its settings"
}

# ends_beside_fifo SIGNAL: with a FIFO in the settings' place, which the program neither
# waits for nor replaces, the signal still ends it.
ends_beside_fifo() {
    local signal=$1 status=0
    rm -f "$settings"
    mkdir -p "$(dirname "$settings")"
    mkfifo "$settings"
    harness_spawn env --default-signal=INT "$lentix" 2>/dev/null
    local pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    kill -s "$signal" "$pid"
    wait "$pid" || status=$?
    ((status == 0)) || harness_fail "SIG$signal beside a FIFO: the program ended with status $status"
    [[ -p $settings ]] || harness_fail "SIG$signal: the FIFO in the settings' place was replaced"
}

for signal in TERM INT HUP; do ends_on "$signal"; done
ends_on HUP ignored
for signal in TERM INT HUP; do ends_beside_fifo "$signal"; done
echo "PASS: ending by SIGTERM, SIGINT and SIGHUP saves the settings, and ends the program beside a FIFO in their place; an ignored SIGHUP stays ignored"
