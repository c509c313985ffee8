#!/usr/bin/env bash
# The copied colour outlives the program where a clipboard manager runs: as it ends, the
# program asks the manager to save the CLIPBOARD (SAVE_TARGETS) and answers its requests, so
# that the text stays on the clipboard afterwards; so does a copied view, as image/png. A manager that never answers keeps the end
# waiting a second at most.
#
# usage: clipboard_handover_test.sh path/to/lentix path/to/clipboard_manager
set -euo pipefail

lentix=${1:?usage: clipboard_handover_test.sh path/to/lentix path/to/clipboard_manager}
manager=${2:?usage: clipboard_handover_test.sh path/to/lentix path/to/clipboard_manager}
. "$(dirname "$0")/harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"

harness_init
harness_start_x 1024x768x24 -noreset
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"
xdotool mousemove 600 400

clipboard_is() { [[ $(timeout 2 xclip -o -selection clipboard) == "$1" ]]; }
log_has() { grep -qx -- "$2" "$1"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# start_and_copy: the program started, the colour under the pointer copied with its hotkey.
start_and_copy() {
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    harness_wait 10 copies_colour || harness_fail "Ctrl+Alt+C did not put #1A2B3C on the clipboard"
}
copies_colour() { xdotool key ctrl+alt+c && clipboard_is "#1A2B3C"; }

# A manager that saves the text: it has it once the program has ended, and serves it.
log=$HARNESS_DIR/manager.log
harness_spawn "$manager" >"$log"
manager_pid=$HARNESS_LAST_PID
harness_wait 10 log_has "$log" managing || harness_fail "the test's clipboard manager did not start"
start_and_copy
kill -TERM "$lentix_pid"
harness_wait 10 gone "$lentix_pid" || harness_fail "the program did not end on SIGTERM"
log_has "$log" save-targets || harness_fail "the program ended without asking the clipboard manager to save the clipboard"
grep -q '^targets .*UTF8_STRING' "$log" || harness_fail "the manager was offered no UTF8_STRING: $(grep '^targets' "$log")"
log_has "$log" "saved #1A2B3C" || harness_fail "the manager saved '$(grep '^saved' "$log")', not the copied colour"
clipboard_is "#1A2B3C" || harness_fail "after the end the clipboard holds '$(timeout 2 xclip -o -selection clipboard 2>&1)'"
kill "$manager_pid"

# A picture on the clipboard is saved as image/png, byte for byte what the program served.
png_log=$HARNESS_DIR/png.log
harness_spawn "$manager" png "$HARNESS_DIR/saved.png" >"$png_log"
manager_pid=$HARNESS_LAST_PID
harness_wait 10 log_has "$png_log" managing || harness_fail "the test's clipboard manager did not start"
start_and_copy
copies_view() { xdotool key ctrl+alt+s && timeout 2 xclip -o -selection clipboard -t image/png >"$HARNESS_DIR/served.png" && identify "$HARNESS_DIR/served.png"; }
harness_wait 10 copies_view >/dev/null || harness_fail "Ctrl+Alt+S did not put a PNG picture on the clipboard"
kill -TERM "$lentix_pid"
harness_wait 10 gone "$lentix_pid" || harness_fail "the program did not end on SIGTERM"
grep -q '^targets .*image/png' "$png_log" || harness_fail "the manager was offered no image/png: $(grep '^targets' "$png_log")"
cmp -s "$HARNESS_DIR/saved.png" "$HARNESS_DIR/served.png" ||
    harness_fail "the manager saved $(grep '^saved image' "$png_log"), not the picture the program served ($(stat -c %s "$HARNESS_DIR/served.png") bytes)"
kill "$manager_pid"

# A manager that never answers: the program still ends, a second later at most (with room
# for a busy machine).
silent_log=$HARNESS_DIR/silent.log
harness_spawn "$manager" silent >"$silent_log"
harness_wait 10 log_has "$silent_log" managing || harness_fail "the test's silent clipboard manager did not start"
start_and_copy
kill -TERM "$lentix_pid"
harness_wait 3 gone "$lentix_pid" || harness_fail "a clipboard manager that never answers kept the program from ending"
log_has "$silent_log" save-targets || harness_fail "the program did not ask the silent manager to save the clipboard"
echo "PASS: the clipboard handed to a manager at the end, and the end bounded beside one that never answers"
