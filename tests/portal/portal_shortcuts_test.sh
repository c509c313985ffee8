#!/usr/bin/env bash
# The desktop's own global shortcuts on a Wayland desktop whose portal offers them: the
# program binds its three hotkeys in one session, each with what it does and the user's
# combination as the preferred trigger, and a press the desktop reports runs the hotkey: the
# copy puts the colour under the pointer on the clipboard, the pick enters pick mode. An
# activation of a shortcut the program did not bind does nothing. Thirty activations of the
# pick at once while another program holds the keyboard give one error box, and once it is
# closed the program still does each press.
#
# usage: portal_shortcuts_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/key_grabber
set -euo pipefail

usage="usage: portal_shortcuts_test.sh path/to/lentix path/to/stream_producer path/to/bare_compositor path/to/key_grabber"
lentix=${1:?$usage}
producer=${2:?$usage}
compositor=${3:?$usage}
grabber=${4:?$usage}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/portal_harness.sh"
. "$here/portal_program.sh"

harness_init
portal_start_desktop "$producer" "$compositor" BGRx 0,0,1024,768 1024,0,640,480
portal_start_lentix "$lentix"

bound() { [[ -n $(portal_calls BindShortcuts) ]]; }
harness_wait 10 bound || harness_fail "the program bound no global shortcuts: $(cat "$PORTAL_LOG")"
binding=$(portal_calls BindShortcuts)
(($(echo "$binding" | wc -l) == 1)) || harness_fail "the shortcuts were bound more than once: $binding"
for shortcut in '"hotkey-1": {"description": "Copy the colour under the pointer", "preferred_trigger": "CTRL+ALT+c"}' \
    '"hotkey-2": {"description": "Hold the view, or end the hold", "preferred_trigger": "CTRL+ALT+h"}' \
    '"hotkey-3": {"description": "Enter pick mode", "preferred_trigger": "CTRL+ALT+p"}'; do
    [[ $binding == *"$shortcut"* ]] || harness_fail "the binding lacks $shortcut: $binding"
done

# The copy: the colour under the pointer, which the stream's metadata places at (300, 200).
portal_produce cursor 0 300 200
portal_check_view 300 200 "before the shortcuts" || harness_fail "no live view"
expected=$(awk "$PORTAL_KNOWN"' BEGIN { split(known(300, 200), c, " "); printf "#%02X%02X%02X\n", c[1], c[2], c[3] }')
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
portal_control Activate string:hotkey-9
portal_control Activate string:hotkey-1
copied() { [[ $(clipboard) == "$expected" ]]; }
harness_wait 10 copied || harness_fail "the copy shortcut put '$(clipboard)' on the clipboard, not $expected"

# The pick: pick mode, as its hotkey enters it.
portal_control Activate string:hotkey-3
titled() { [[ $(xdotool getwindowname "$LENTIX_WINDOW") == "$1" ]]; }
harness_wait 10 titled ':: Lentix :: Pick Mode ::' || harness_fail "the pick shortcut did not enter pick mode"
xdotool key Escape
harness_wait 10 titled ':: Lentix ::' || harness_fail "Escape did not leave pick mode"

# A burst while the keyboard is held elsewhere, as by an open menu: one box, not one a press.
portal_produce cursor 0 400 250
portal_check_view 400 250 "before the burst" || harness_fail "the view did not follow the stream's cursor"
expected=$(awk "$PORTAL_KNOWN"' BEGIN { split(known(400, 250), c, " "); printf "#%02X%02X%02X\n", c[1], c[2], c[3] }')
error_title=':: Lentix [ Error Message ] ::'
harness_spawn "$grabber" hold-keyboard >"$HARNESS_DIR/grabber.out"
holder=$HARNESS_LAST_PID
held() { [[ $(cat "$HARNESS_DIR/grabber.out") == held ]]; }
harness_wait 10 held || harness_fail "the helper could not take the keyboard"
portal_control ActivateTimes string:hotkey-3 uint32:30
harness_wait 15 harness_has_window "$error_title" || harness_fail "no box said that the keyboard is held elsewhere"
# Copies asked while the box is open wait for it.
portal_control ActivateTimes string:hotkey-1 uint32:30
# A later start's request, answered from the box's event loop, comes after the burst.
"$lentix" 2>"$HARNESS_DIR/show.err" || harness_fail "the program did not answer a later start: $(cat "$HARNESS_DIR/show.err")"
boxes=$(harness_windows_titled "$error_title" | wc -l)
[[ $boxes == 1 ]] || harness_fail "thirty pick shortcuts opened $boxes error boxes, not one"
harness_screenshot "$HARNESS_DIR/box.png"
harness_keep_shot "$HARNESS_DIR/box.png" shortcut-burst-box

kill "$holder"
wait "$holder" 2>/dev/null || true
box=$(harness_windows_titled "$error_title")
xdotool windowactivate --sync "$box" key Return
harness_wait_gone "$error_title"
harness_wait 10 copied || harness_fail "the copy shortcut pressed while the box was open put '$(clipboard)' on the clipboard, not $expected"
harness_lacks_window "$error_title" || harness_fail "an error box came after the burst's"

portal_control Activate string:hotkey-3
harness_wait 10 titled ':: Lentix :: Pick Mode ::' || harness_fail "with the keyboard free the pick shortcut gave no pick mode"
harness_lacks_window "$error_title" || harness_fail "an error box came with pick mode"
echo "PASS"
