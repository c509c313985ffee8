#!/usr/bin/env bash
# The pointer leaving the window and the window manager's close, on the real desktop: a
# caption button lit under the pointer goes back to its normal look when the pointer leaves
# the window straight from it, as over the bare surface, while a Grid that is on keeps its
# lit look; the window manager's close of the main window, and of the shade window, ends
# the program as Exit does, with status 0 and the settings saved; so does a click on Exit.
#
# usage: leave_and_close_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: leave_and_close_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/skin_looks.sh"

command -v wmctrl >/dev/null || harness_fail "wmctrl is not installed (package: wmctrl)"
skin_dir=$(dirname "$lentix")/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
declare -A rects
for key in Exit Minimize Shade Move Grid OnTop; do
    rects[$key]=$(harness_ini "$ini" General "$key" | cut -d, -f1-4 | tr ',' ' ')
done
trans=$(harness_ini "$ini" Colors TransColor | tr ',' ' ')
title=':: Lentix ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
shot=$HARNESS_DIR/shot.png
settings=$XDG_CONFIG_HOME/lentix/settings.reg
# A point of the desktop away from the window.
off_x=900 off_y=600

# start_lentix: starts the program with no settings; sets lentix_pid, main and wx wy.
start_lentix() {
    rm -f "$settings"
    xdotool mousemove "$off_x" "$off_y"
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window "$title"
    main=$HARNESS_WINDOW
    read -r wx wy _ < <(harness_geometry "$main")
}

# expect_ended WHAT: waits for the program to end with status 0 and its settings saved.
expect_ended() {
    harness_wait 10 lentix_ended || harness_fail "$1: the program did not end"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
    grep -q '"LastCoordX"=' "$settings" 2>/dev/null || harness_fail "$1: the program ended without saving its settings"
}

lentix_ended() { [[ ! -e /proc/$lentix_pid || $(ps -o stat= -p "$lentix_pid") == Z* ]]; }

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
shade_shown() { ! viewable "$main" && [[ -n $(harness_windows_titled "$title") ]]; }

# 1. Straight off the window from each full button, and from Exit with the grid on.
start_lentix
for name in Exit Minimize Shade Move; do
    xdotool mousemove $(centre "$name")
    expect_looks "the pointer over $name" "$name=over"
    xdotool mousemove "$off_x" "$off_y"
    expect_looks "the pointer off the window from $name" "$name=main"
done
sleep 0.5  # Qt pairs presses less than its double-click time apart
xdotool mousemove $(centre Grid) click 1
xdotool mousemove $(centre Exit)
expect_looks "the grid on, the pointer over Exit" Exit=over Grid=over
xdotool mousemove "$off_x" "$off_y"
expect_looks "the grid on, the pointer off the window from Exit" Exit=main Grid=over

# 2. The window manager's close of the main window.
wmctrl -c "$title"
expect_ended "the window manager's close of the main window"

# 3. The window manager's close of the shade window.
start_lentix
xdotool mousemove $(centre Shade) click 1
harness_wait 10 shade_shown || harness_fail "the main window did not roll up into the shade window"
wmctrl -c "$title"
expect_ended "the window manager's close of the shade window"

# 4. A click on Exit.
start_lentix
xdotool mousemove $(centre Exit) click 1
expect_ended "a click on Exit"

echo "PASS: the pointer leaving the window puts the lit buttons back, Grid on staying lit; the window manager's close of either window and Exit end the program with the settings saved"
