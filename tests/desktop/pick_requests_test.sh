#!/usr/bin/env bash
# Pick requests while another program holds the keyboard, as an open menu does: thirty
# "lentix --pick" started at once all end with status 0, answered before the running program
# tries pick mode, and the program says once that it could not take the keyboard, in one
# error box. Once that box is closed and the keyboard is free, the next request gives pick
# mode: none of the burst was left waiting.
#
# usage: pick_requests_test.sh path/to/lentix path/to/key_grabber
set -euo pipefail

lentix=${1:?usage: pick_requests_test.sh path/to/lentix path/to/key_grabber}
grabber=${2:?usage: pick_requests_test.sh path/to/lentix path/to/key_grabber}
. "$(dirname "$0")/harness.sh"

title=':: Lentix ::'
picking=':: Lentix :: Pick Mode ::'
error_title=':: Lentix [ Error Message ] ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm

harness_spawn "$lentix"
harness_find_window "$title"
main=$HARNESS_WINDOW

harness_spawn "$grabber" hold-keyboard >"$HARNESS_DIR/grabber.out"
holder=$HARNESS_LAST_PID
held() { [[ $(cat "$HARNESS_DIR/grabber.out") == held ]]; }
harness_wait 10 held || harness_fail "the helper could not take the keyboard"

askers=()
for i in $(seq 30); do
    timeout "$(harness_seconds 20)" "$lentix" --pick 2>"$HARNESS_DIR/asker$i.err" &
    askers+=($!)
done
for i in "${!askers[@]}"; do
    status=0
    wait "${askers[i]}" || status=$?
    [[ $status == 0 ]] ||
        harness_fail "pick request $((i + 1)) ended with status $status: $(cat "$HARNESS_DIR/asker$((i + 1)).err")"
done

harness_wait 15 harness_has_window "$error_title" || harness_fail "no box said that the keyboard is held elsewhere"
boxes=$(harness_windows_titled "$error_title" | wc -l)
[[ $boxes == 1 ]] || harness_fail "thirty pick requests opened $boxes error boxes, not one"
harness_screenshot "$HARNESS_DIR/box.png"

kill "$holder"
wait "$holder" 2>/dev/null || true
box=$(harness_windows_titled "$error_title")
xdotool windowactivate --sync "$box" key Return
harness_wait_gone "$error_title"

"$lentix" --pick 2>"$HARNESS_DIR/last.err" || harness_fail "the pick request after the box failed: $(cat "$HARNESS_DIR/last.err")"
titled() { [[ $(xdotool getwindowname "$main") == "$1" ]]; }
harness_wait 10 titled "$picking" || harness_fail "a pick request with the keyboard free gave no pick mode"
harness_lacks_window "$error_title" || harness_fail "an error box came after the burst's"
echo "PASS"
