#!/usr/bin/env bash
# One program for each display. A second start brings the running one's main window back,
# from the tray, from the shade and in front of another window, and ends with status 0 having
# made no window and written no setting; one that does not answer (stopped) makes a second
# start end with status 1 and a word, not wait; an instance killed outright leaves no lock
# behind, so the next start runs; another display gets an instance of its own.
#
# usage: single_instance_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: single_instance_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/skin_looks.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
declare -A rects
for key in Minimize Shade; do
    rects[$key]=$(harness_ini "$ini" General "$key" | cut -d, -f1-4 | tr ',' ' ')
done
title=':: Lentix ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
settings=$XDG_CONFIG_HOME/lentix/settings.reg

# start_first: starts the program, sets first (its pid), main and wx wy (its place).
start_first() {
    harness_spawn "$lentix"
    first=$HARNESS_LAST_PID
    harness_find_window "$title"
    main=$HARNESS_WINDOW
    read -r wx wy _ < <(harness_geometry "$main")
}

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
click_at() { sleep 0.5; xdotool mousemove "$1" "$2" click 1; }

# Every window titled as the program's belongs to the first start.
only_first_windows() {
    local w
    for w in $(xdotool search --name "^:: Lentix ::\$"); do
        [[ $(xdotool getwindowpid "$w") == "$first" ]] || return 1
    done
}

# second_start WHAT [STATUS]: a second start ends, within the bound, with STATUS (0 unless
# told); its standard error is in $HARNESS_DIR/second.err.
second_start() {
    local status=0
    timeout "$(harness_seconds 20)" "$lentix" 2>"$HARNESS_DIR/second.err" || status=$?
    [[ $status == "${2:-0}" ]] ||
        harness_fail "$1: the second start ended with status $status, not ${2:-0}: $(cat "$HARNESS_DIR/second.err")"
}

# expect_brought_back WHAT: the first start's main window shows again at its place, the only
# program window shown, and the second start wrote no setting.
expect_brought_back() {
    harness_wait 10 viewable "$main" || harness_fail "$1: the main window did not come back"
    [[ $(harness_windows_titled "$title" | wc -l) == 1 ]] ||
        harness_fail "$1: the windows titled '$title' shown are $(harness_windows_titled "$title" | tr '\n' ' ')"
    only_first_windows || harness_fail "$1: the second start left a window"
    [[ ! -e $settings ]] || harness_fail "$1: settings were written: $(cat "$settings")"
}

start_first

# From the tray.
click_at $(centre Minimize)
harness_wait 10 hidden "$main" || harness_fail "a click on Minimize did not hide the main window"
second_start "from the tray"
expect_brought_back "a second start with the first in the tray"
read -r x y _ < <(harness_geometry "$main")

# From the shade.
click_at $(centre Shade)
harness_wait 10 hidden "$main" || harness_fail "a click on Shade did not roll the main window up"
second_start "from the shade"
expect_brought_back "a second start with the first rolled up"
[[ "$(harness_geometry "$main" | cut -d' ' -f1-2)" == "$x $y" ]] ||
    harness_fail "from the shade, the main window came back at $(harness_geometry "$main"), not at $x $y"

# Shown already, under another window: it comes in front.
read -r wx wy ww wh < <(harness_geometry "$main")
harness_spawn xmessage -geometry $((ww + 100))x$((wh + 100))+$wx+$wy -name cover "another application"
cover=$HARNESS_LAST_PID
harness_find_window cover
xdotool mousemove --sync $((wx + ww + 50)) $((wy + wh + 50)) click 1
# At a bare point of the main window's surface: the other window's white, or the skin.
covered() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + 150)) $((wy + 29))) == "255 255 255" ]]
}
harness_wait 10 covered || harness_fail "the other window did not come over the main window"
second_start "with the main window shown"
expect_brought_back "a second start with the first shown"
harness_wait 10 eval "! covered" || harness_fail "the main window was not put in front of the window over it"
kill "$cover"

# Stopped, it cannot answer: the second start says so and ends, rather than wait.
kill -STOP "$first"
second_start "with the first stopped" 1
kill -CONT "$first"
grep -q 'does not answer' "$HARNESS_DIR/second.err" ||
    harness_fail "the second start did not say that the first does not answer: $(cat "$HARNESS_DIR/second.err")"

# Killed outright, the first leaves its lock and socket files but no lock: the next start runs.
kill -9 "$first"
wait "$first" 2>/dev/null || true
harness_wait_gone "$title"
start_first

# Another display: a program of its own, and the first display's keeps its one.
first_display=$DISPLAY
harness_start_x 640x480x24
harness_spawn "$lentix"
other=$HARNESS_LAST_PID
harness_find_window "$title"
kill -0 "$other" || harness_fail "the start on the second display ended"
export DISPLAY=$first_display
only_first_windows || harness_fail "the start on the second display showed a window on the first"
echo "PASS"
