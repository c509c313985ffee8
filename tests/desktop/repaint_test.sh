#!/usr/bin/env bash
# Every shipped skin at scales 1 and 2, its window repainted piece by piece: with the pointer
# moved along a path while another window covers part of the main window, and that window
# then closed, the main window shows exactly what a start with the pointer at the path's end
# shows, pixel for pixel; and no view, however tall, is drawn by Qt's pool of threads.
#
# usage: repaint_test.sh path/to/lentix SKIN...
set -euo pipefail
lentix=${1:?usage: repaint_test.sh path/to/lentix SKIN...}
shift
(($# > 0)) || { echo "FAIL: no skin named"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"

harness_init
program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
# No window manager: the windows stay where they are put, the last one mapped on top.
harness_start_x 1920x1080x24
convert -size 1920x1080 xc: -sparse-color barycentric '0,0 #ff3b30 1920,0 #ffd60a 0,1080 #0a84ff 1920,1080 #30d158' \
    -fill '#dddddd' -draw 'rectangle 1500,900 1560,960' -depth 8 "$HARNESS_DIR/desk.png"
harness_set_background "$HARNESS_DIR/desk.png"
convert -size 160x90 xc:'#208040' "$HARNESS_DIR/cover.png"
shot=$HARNESS_DIR/shot.png

# Below and right of the largest window (Fathom at scale 2, 1016 x 856 at the top-left
# corner), so that no tooltip shows: over the gradient, then the grey patch, then back.
path=("1300 1000" "1520 930" "1700 1040" "1850 880" "1530 940")
end="1530 940"

# start SCALE X Y: the program at SCALE with the pointer at (X, Y); sets pid, ww and wh.
start() {
    xdotool mousemove "$2" "$3"
    QT_SCALE_FACTOR=$1 harness_spawn "$lentix"
    pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    read -r _ _ ww wh < <(harness_geometry "$HARNESS_WINDOW")
}

stop() {
    kill "$pid"
    wait "$pid" || true
}

# window_shot FILE: the main window's pixels on the screen.
window_shot() { import -window root -crop "${ww}x$wh+0+0" +repage "$1"; }

# settled: the window shows the same in two shots in a row, a tick's time apart or more.
settled() {
    window_shot "$shot"
    local same=1
    [[ -f $HARNESS_DIR/last.png ]] && compare -metric AE "$shot" "$HARNESS_DIR/last.png" null: 2>/dev/null && same=0
    mv "$shot" "$HARNESS_DIR/last.png"
    return $same
}

# changed: the window no longer shows what it last showed.
changed() {
    window_shot "$shot"
    ! compare -metric AE "$shot" "$HARNESS_DIR/last.png" null: 2>/dev/null
}

# shows REFERENCE: the window shows REFERENCE; differing tells how many pixels do not.
shows() {
    window_shot "$shot"
    differing=$(compare -metric AE "$shot" "$1" null: 2>&1) && return 0
    return 1
}

# No thread of the program is one of Qt's pool, which draws large images in bands.
pooled_threads() { cat /proc/"$pid"/task/*/comm 2>/dev/null | grep -cx 'Thread (pooled)' || true; }

for skin; do
    [[ -f $program_dir/Skins/$skin/$skin.ini ]] || harness_fail "the skin $skin is not next to the program"
    for scale in 1 2; do
        what="$skin at scale $scale"
        harness_store_skin "$program_dir" "$program_dir/Skins/$skin" "$skin.ini"
        rm -f "$HARNESS_DIR/last.png"
        # shellcheck disable=SC2086
        start "$scale" $end
        harness_wait 10 settled || harness_fail "$what: the window never stopped changing with the pointer still"
        cp "$HARNESS_DIR/last.png" "$HARNESS_DIR/reference.png"
        stop

        harness_store_skin "$program_dir" "$program_dir/Skins/$skin" "$skin.ini"
        rm -f "$HARNESS_DIR/last.png"
        # shellcheck disable=SC2086
        start "$scale" ${path[0]}
        harness_wait 10 settled || harness_fail "$what: the window never stopped changing with the pointer still"
        # Over the readouts' side of the window, whatever the skin, and part of its view.
        harness_spawn display -title cover -geometry "+$((ww / 3))+$((wh / 4))" "$HARNESS_DIR/cover.png"
        cover=$HARNESS_LAST_PID
        harness_find_window cover
        for at in "${path[@]:1}"; do
            window_shot "$HARNESS_DIR/last.png"
            # shellcheck disable=SC2086
            xdotool mousemove $at
            harness_wait 5 changed || harness_fail "$what: the window did not change for the pointer at ($at)"
        done
        kill "$cover"
        wait "$cover" 2>/dev/null || true
        harness_wait_gone cover
        harness_wait 5 shows "$HARNESS_DIR/reference.png" ||
            harness_fail "$what: after its pieces were repainted, $differing pixels differ from a start with the pointer there"
        threads=$(pooled_threads)
        ((threads == 0)) || harness_fail "$what: $threads of the program's threads are Qt's pool, which drew the view"
        stop
    done
done
echo "PASS: repainted piece by piece, partly covered, the window of $* at scales 1 and 2 shows what a whole paint shows"
