#!/usr/bin/env bash
# The first restore from the tray on the real desktop, before the window was ever rolled up:
# the window dragged to (400, 300) by Move is kept there by the settings when the desktop
# ends the program; at the next start it shows there, Minimize leaves only the tray icon, and
# the icon's left press brings it back at (400, 300), not at the screen's corner. After a roll-up
# and a drag, the tray and another start bring it back where it was minimized.
#
# usage: tray_restore_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: tray_restore_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r mx my mw mh _ < <(harness_ini "$ini" General Move | tr ',' ' ')
read -r nx ny nw nh _ < <(harness_ini "$ini" General Minimize | tr ',' ' ')
title=':: Lentix ::'
want_x=400 want_y=300

harness_init
harness_start_x 1024x768x24
harness_start_wm

# start_lentix: starts the program and sets lentix_pid and window.
start_lentix() {
    xdotool mousemove 900 100
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window "$title"
    window=$HARNESS_WINDOW
}
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
place() { harness_geometry "$window" | cut -d' ' -f1-2; }
shown_at() { viewable "$window" && [[ $(place) == "$1 $2" ]]; }
# expect_shown_at X Y WHAT: waits for the main window to show at (X, Y).
expect_shown_at() { harness_wait 10 shown_at "$1" "$2" || harness_fail "$3: the window is at $(place), not $1 $2"; }
# The tray icon: the program's window in jwm's tray, the bottom 24 rows of the screen.
tray_icon() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$lentix_pid"); do echo "$w $(harness_geometry "$w")"; done |
        awk '$3 >= 768 - 24 { print $1; found = 1 } END { exit !found }'
}
only_tray_icon() { ! viewable "$window" && tray_icon >/dev/null; }

# 1. Dragged by Move to (400, 300) and kept by the settings at the end.
start_lentix
read -r x0 y0 < <(place)
harness_drag $((x0 + mx + mw / 2)) $((y0 + my + mh / 2)) $((want_x - x0)) $((want_y - y0))
expect_shown_at "$want_x" "$want_y" "after a drag on Move"
kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"

# 2. Started again there, minimized, and brought back by the tray icon's left press.
start_lentix
expect_shown_at "$want_x" "$want_y" "at the next start"
harness_wait 10 tray_icon >/dev/null || harness_fail "no tray icon appeared"
sleep 0.6  # past Qt's double-click time after the drag's press
xdotool mousemove $((want_x + nx + nw / 2)) $((want_y + ny + nh / 2)) click 1
harness_wait 10 only_tray_icon || harness_fail "after a click on Minimize the main window is still shown"
read -r ix iy iw ih < <(harness_geometry "$(tray_icon)")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
expect_shown_at "$want_x" "$want_y" "after a left click on the tray icon"

# 3. Rolled up and down again at (400, 300), which leaves the shade window there, then dragged
# to (200, 150) and minimized: the tray and another start bring it back at (200, 150).
sleep 0.6  # past Qt's double-click time after the last click
xdotool mousemove $((want_x + mx + mw / 2)) $((want_y + my + mh / 2)) click --repeat 2 --delay 80 1
harness_wait 10 eval '! viewable "$window"' || harness_fail "a double-click on Move did not roll the window up"
sleep 0.6
xdotool mousemove $((want_x + 3)) $((want_y + 3)) click --repeat 2 --delay 80 1
expect_shown_at "$want_x" "$want_y" "after a double-click on the shade window"
harness_drag $((want_x + mx + mw / 2)) $((want_y + my + mh / 2)) $((200 - want_x)) $((150 - want_y))
expect_shown_at 200 150 "after a drag on Move"
for restore in tray another_start; do
    sleep 0.6
    xdotool mousemove $((200 + nx + nw / 2)) $((150 + ny + nh / 2)) click 1
    harness_wait 10 only_tray_icon || harness_fail "after a click on Minimize the main window is still shown"
    if [[ $restore == tray ]]; then
        read -r ix iy iw ih < <(harness_geometry "$(tray_icon)")
        xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
    else
        "$lentix" || harness_fail "another start ended with status $?"
    fi
    expect_shown_at 200 150 "restored by the $restore after a minimize"
done
echo "PASS: a restore from the tray comes back where the window was minimized"
