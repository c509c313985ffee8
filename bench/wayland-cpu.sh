#!/usr/bin/env bash
# Lentix's screen route on a wlroots desktop against the X11 one: the CPU of the program and
# of the display server over a span of its 20 Hz ticks, and the program's resident memory.
#
#   bench/wayland-cpu.sh [build folder] [--seconds N] [--reps N]
#
# X11: Xvfb (1920 x 1080) with jwm, the colour picture on the root, the pointer at rest, then
# moving 20 times a second on a circle: the view is drawn anew at every tick, as it is on a
# changing screen.
# Wayland: a headless sway (pixman, one 1920 x 1080 output, XWayland) with the known picture
# (tests/wayland), still, then moving by a pixel at each frame sway draws; the program's view
# left on a point in pick mode, as it stays between picks. The server's share is sway's with
# XWayland's; software rendering makes it larger than on a desktop with a GPU.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
seconds=20
reps=3
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --reps) reps=$2; shift 2 ;;
        *) build=$(cd "$1" && pwd); shift ;;
    esac
done
lentix=$build/lentix
picture=$build/tests/wayland/lentix_test_picture
input=$build/tests/wayland/lentix_test_input
for program in "$lentix" "$picture" "$input"; do
    [[ -x $program ]] || { echo "no $program: build it first"; exit 1; }
done

source "$root/tests/wayland/sway_harness.sh"
export QT_QPA_PLATFORM=xcb

# CPU time of processes and all their threads so far, in nanoseconds.
cpu_ns() {
    local total=0 t run pid
    for pid; do
        for t in /proc/"$pid"/task/*/schedstat; do
            read -r run _ <"$t" 2>/dev/null && total=$((total + run))
        done
    done
    echo "$total"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The pointer on a circle around (700, 450), 20 moves a second, for one xdotool.
circle=$(awk -v n=$((seconds * 20)) 'BEGIN {
    for (i = 1; i <= n; i++) printf "mousemove %d %d sleep 0.05 ", 700 + 60 * cos(i / 10), 450 + 60 * sin(i / 10) }')

# measure still|moving PID SERVER_PID...: "program% server%" over the span.
measure() {
    local mode=$1 pid=$2 p0 s0 t0 p1 s1 t1
    shift 2
    p0=$(cpu_ns "$pid") s0=$(cpu_ns "$@") t0=$(date +%s%N)
    if [[ $mode == moving ]]; then
        # shellcheck disable=SC2086
        xdotool $circle
    else
        sleep "$seconds"
    fi
    p1=$(cpu_ns "$pid") s1=$(cpu_ns "$@") t1=$(date +%s%N)
    awk -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.3f %.3f\n", 100 * p / t, 100 * s / t }'
}

stop_pid() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

sway_init
results=$HARNESS_DIR/results

# X11 first, on a server of its own; the program must not see sway's socket.
harness_start_x 1920x1080x24
xserver=$HARNESS_LAST_PID
harness_start_wm
harness_colour_picture "$HARNESS_DIR/desk.png"
harness_set_background "$HARNESS_DIR/desk.png"
xdotool mousemove 700 450
for ((rep = 1; rep <= reps; rep++)); do
    harness_spawn env -u WAYLAND_DISPLAY "$lentix"
    pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    read -r p s < <(measure still "$pid" "$xserver")
    echo "x11 still $p $s $(rss_kb "$pid")" >>"$results"
    read -r p s < <(measure moving "$pid" "$xserver")
    echo "x11 moving $p $s $(rss_kb "$pid")" >>"$results"
    xdotool mousemove 700 450
    stop_pid "$pid"
done

sway_start 1920x1080
# XWayland is no child of sway's (wlroots forks twice): found by its display.
xwayland=$(pgrep -f "^Xwayland $DISPLAY( |\$)" | head -n 1)
[[ -n $xwayland ]] || harness_fail "no XWayland process for $DISPLAY" 
sway_start_input "$input"
for screen in still changing; do
    if [[ $screen == changing ]]; then
        stop_pid "$SWAY_PICTURE_PID"
        sway_show_picture "$picture" --changing
    else
        sway_show_picture "$picture"
    fi
    for ((rep = 1; rep <= reps; rep++)); do
        sway_input move 300 200
        harness_spawn "$lentix"
        pid=$HARNESS_LAST_PID
        harness_find_window ':: Lentix ::'
        main=$HARNESS_WINDOW
        # The notice's box, at the first start on sway only.
        if [[ -z ${told:-} ]]; then
            harness_find_window Lentix
            harness_wait 10 harness_has_keyboard "$HARNESS_WINDOW" || harness_fail "the notice's box has not the keyboard"
            xdotool key Return
            harness_wait_gone Lentix
            told=1
        fi
        # The view left on (700, 450), where it stays between picks.
        "$lentix" --pick
        harness_wait 10 eval '[[ $(xdotool getwindowname "$main") == *Pick* ]]' || harness_fail "no pick mode"
        sway_input move 700 450
        sway_input key Escape
        harness_wait 10 eval '[[ $(xdotool getwindowname "$main") != *Pick* ]]' || harness_fail "pick mode did not end"
        read -r p s < <(measure still "$pid" "$SWAY_PID" "$xwayland")
        echo "wayland $screen $p $s $(rss_kb "$pid")" >>"$results"
        stop_pid "$pid"
    done
done

echo
echo "CPU in % of one core over $seconds s (mean of $reps runs); resident memory at the end."
awk '
    { k = $1 " " $2; n[k]++; p[k] += $3; s[k] += $4; r[k] += $5 }
    function row(k, label, server) {
        printf "| %-28s | %6.2f | %-16s %6.2f | %6.1f |\n", label, p[k] / n[k], server, s[k] / n[k], r[k] / n[k] / 1024
    }
    END {
        print "| route, screen                | Lentix | server                  | RSS MB |"
        print "|------------------------------|--------|-------------------------|--------|"
        row("x11 still", "X11 (Xvfb), still", "Xvfb")
        row("x11 moving", "X11 (Xvfb), pointer moving", "Xvfb")
        row("wayland still", "sway screencopy, still", "sway + XWayland")
        row("wayland changing", "sway screencopy, changing", "sway + XWayland")
        print ""
        still = p["wayland still"] / n["wayland still"]; x = p["x11 still"] / n["x11 still"]
        changing = p["wayland changing"] / n["wayland changing"]
        dr = (r["wayland still"] / n["wayland still"] - r["x11 still"] / n["x11 still"]) / 1024
        printf "Goals: still no dearer than X11: %s (%.2f %% against %.2f %%); changing under 0.5 %%: %s (%.2f %%); RSS within 10 MB of X11: %s (%+.1f MB)\n",
            still <= x ? "met" : "NOT met", still, x, changing < 0.5 ? "met" : "NOT met", changing, dr < 10 ? "met" : "NOT met", dr
    }' "$results"
