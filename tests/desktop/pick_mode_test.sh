#!/usr/bin/env bash
# The hotkeys and pick mode on the real desktop. A copy hotkey that another client grabbed
# first does not stop the start, with --pick, in pick mode. Ctrl+Alt+P takes the keyboard from every other client and
# says so in the window's title; Right three times and Down once move the pointer by (3, 1);
# Escape gives the keyboard back, and Enter copies the colour under the pointer as it leaves. "lentix --pick" asks the running program for pick mode and
# ends with status 0; a right click ends pick mode, and so does Ctrl+Alt+P, neither of them
# copying; a left click copies the colour under it as it ends pick mode. Neither click, nor
# its release, reaches the window under the pointer.
#
# usage: pick_mode_test.sh path/to/lentix path/to/key_grabber
set -euo pipefail

lentix=${1:?usage: pick_mode_test.sh path/to/lentix path/to/key_grabber}
grabber=${2:?usage: pick_mode_test.sh path/to/lentix path/to/key_grabber}
. "$(dirname "$0")/harness.sh"

title=':: Lentix ::'
picking=':: Lentix :: Pick Mode ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"

# Another client holds Ctrl+Alt+C before the program starts.
harness_spawn "$grabber" hold-copy-hotkey >"$HARNESS_DIR/grabber.out"
held() { [[ $(cat "$HARNESS_DIR/grabber.out") == held ]]; }
harness_wait 10 held || harness_fail "the helper could not grab Ctrl+Alt+C"

keyboard_free() { "$grabber" take-keyboard; }
keyboard_held() { ! "$grabber" take-keyboard; }
titled() { [[ $(xdotool getwindowname "$main") == "$1" ]]; }
pointer_at() { [[ $(xdotool getmouselocation | awk '{ print $1, $2 }') == "x:$1 y:$2" ]]; }

# With none running, --pick starts one in pick mode.
harness_spawn "$lentix" --pick
harness_find_window "$picking"
main=$HARNESS_WINDOW
harness_lacks_window ':: Lentix [ Error Message ] ::' || harness_fail "a hotkey held elsewhere gave an error box"
keyboard_held || harness_fail "started with --pick, the program holds no keyboard"
xdotool key Escape
harness_wait 10 titled "$title" || harness_fail "Escape did not end pick mode"

xdotool mousemove 300 300
harness_wait 10 pointer_at 300 300 || harness_fail "the pointer did not go to (300, 300)"
keyboard_free || harness_fail "the keyboard is held before pick mode"
xdotool key ctrl+alt+p
harness_wait 10 titled "$picking" || harness_fail "Ctrl+Alt+P did not show pick mode: '$(xdotool getwindowname "$main")'"
keyboard_held || harness_fail "in pick mode another client could take the keyboard"

xdotool key Right Right Right Down
harness_wait 10 pointer_at 303 301 || harness_fail "the arrows moved the pointer to $(xdotool getmouselocation), not (303, 301)"
xdotool key shift+Left
harness_wait 10 pointer_at 293 301 || harness_fail "Shift+Left moved the pointer to $(xdotool getmouselocation), not (293, 301)"

xdotool key Escape
harness_wait 10 titled "$title" || harness_fail "Escape did not end pick mode"
harness_wait 10 keyboard_free || harness_fail "after Escape the keyboard is still held"

# With NumLock on, and with the program's own window holding the focus, the hotkey still
# reaches it; Enter leaves pick mode too.
xdotool key Num_Lock
xdotool key ctrl+alt+p
harness_wait 10 titled "$picking" || harness_fail "Ctrl+Alt+P with NumLock on did not enter pick mode"
xdotool key Return
harness_wait 10 titled "$title" || harness_fail "Enter did not end pick mode"
harness_wait 10 keyboard_free || harness_fail "after Enter the keyboard is still held"
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
harness_wait 10 clipboard_is "#1A2B3C" || harness_fail "Enter copied '$(xclip -o -selection clipboard 2>&1)', not '#1A2B3C'"
xdotool key Num_Lock
read -r wx wy _ < <(harness_geometry "$main")
xdotool mousemove $((wx + 60)) $((wy + 80)) click 1  # over the view, where a click starts nothing else
xdotool windowfocus --sync "$main"
harness_wait 10 harness_has_keyboard "$main" || harness_fail "the main window did not take the focus"
xdotool key ctrl+alt+p
harness_wait 10 titled "$picking" || harness_fail "Ctrl+Alt+P did not enter pick mode while the program had the focus"
xdotool key Escape
harness_wait 10 titled "$title" || harness_fail "Escape did not end pick mode"

# A later start asks the running program; a right click ends pick mode and copies nothing.
# The clicks are over a white window, which hears none of them.
harness_spawn "$grabber" catch-keys 700 400 >"$HARNESS_DIR/caught"
harness_find_window "Key catcher"
read -r cx cy _ < <(harness_geometry "$HARNESS_WINDOW")
((cx >= 400)) || harness_fail "the white window lies at ($cx, $cy), where the program may cover it"
timeout "$(harness_seconds 20)" "$lentix" --pick || harness_fail "lentix --pick ended with status $?"
harness_wait 10 titled "$picking" || harness_fail "lentix --pick did not enter pick mode"
keyboard_held || harness_fail "pick mode from lentix --pick holds no keyboard"
printf 'other' | xclip -selection clipboard
harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
xdotool mousemove $((cx + 100)) $((cy + 50)) click 3
harness_wait 10 titled "$title" || harness_fail "a right click did not end pick mode"
harness_wait 10 keyboard_free || harness_fail "after the right click the keyboard is still held"

# Ctrl+Alt+P leaves pick mode as it entered it.
xdotool key ctrl+alt+p
harness_wait 10 titled "$picking" || harness_fail "Ctrl+Alt+P did not enter pick mode"
xdotool key ctrl+alt+p
harness_wait 10 titled "$title" || harness_fail "Ctrl+Alt+P in pick mode did not leave it"
harness_wait 10 keyboard_free || harness_fail "after Ctrl+Alt+P the keyboard is still held"
clipboard_is other || harness_fail "leaving pick mode copied '$(xclip -o -selection clipboard 2>&1)'"

# A left click copies the colour under the pointer and leaves.
xdotool key ctrl+alt+p
harness_wait 10 titled "$picking" || harness_fail "Ctrl+Alt+P did not enter pick mode"
xdotool click 1
harness_wait 10 titled "$title" || harness_fail "a left click did not end pick mode"
harness_wait 10 keyboard_free || harness_fail "after the left click the keyboard is still held"
harness_wait 10 clipboard_is "#FFFFFF" || harness_fail "the left click copied '$(xclip -o -selection clipboard 2>&1)', not '#FFFFFF'"
# The clipboard's owner has answered since the clicks, and the X server keeps order.
! grep -E '^(press|release) ' "$HARNESS_DIR/caught" || harness_fail "the window under the pointer heard the clicks"
echo "PASS"
