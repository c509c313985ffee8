#!/usr/bin/env bash
# The zoom view where a skin places it partly or wholly outside the window. The built-in skin
# with only its ZoomArea moved far off and made 8192 x 8192: while the pointer moves, the
# program's resident memory stays small, and its readouts show what the built-in skin's show
# for the same pointer. The view reaching past the window's top-left corner: the part inside
# shows the screen around the pointer at 100 %, as the whole view would.
#
# usage: zoom_outside_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: zoom_outside_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

builtin=$(dirname "$lentix")/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"
program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"

# skin_with_zoom_area NAME X,Y,W,H: a copy of the built-in skin whose only change is the
# zoom view's place and size.
skin_with_zoom_area() {
    cp -r "$builtin" "$HARNESS_DIR/$1"
    sed -i "s/^ZoomArea=[^,]*,[^,]*,[^,]*,[^,]*,/ZoomArea=$2,/" "$HARNESS_DIR/$1/Rdx6g.ini"
    grep -q "^ZoomArea=$2," "$HARNESS_DIR/$1/Rdx6g.ini" || harness_fail "could not change the ZoomArea of $1"
}

# start_lentix [SKIN]: starts the program with the skin copy SKIN, or the built-in skin;
# sets lentix_pid, window and wx wy ww wh.
start_lentix() {
    rm -f "$settings"
    [[ -z ${1:-} ]] || harness_store_skin "$program_dir" "$HARNESS_DIR/$1" Rdx6g.ini
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    window=$HARNESS_WINDOW
    read -r wx wy ww wh < <(harness_geometry "$window")
}

stop_lentix() {
    kill "$lentix_pid"
    wait "$lentix_pid" || true
}

ini_fields() { harness_ini "$builtin/Rdx6g.ini" General "$1" | tr ',' ' '; }
# The readouts (the coordinates, the channels, the HTML text and the swatch) lie in one
# rectangle of the built-in skin, away from its zoom view.
readouts=127x89+164+35
read -r sx sy _ < <(ini_fields Color)
((sx + 10 >= 164)) || harness_fail "the swatch of the built-in skin moved out of the readouts' rectangle"

# readouts_at X Y: moves the pointer, waits for the swatch to show the colour under it and
# prints a digest of the readouts' pixels once two screenshots in a row agree on them.
readouts_at() {
    local want last="" now tries=30
    want=$(awk "$HARNESS_KNOWN"' BEGIN { print known('"$1"', '"$2"') }')
    xdotool mousemove "$1" "$2"
    while ((tries-- > 0)); do
        harness_screenshot "$HARNESS_DIR/shot.png"
        convert "$HARNESS_DIR/shot.png" -crop "${ww}x$wh+$wx+$wy" +repage -crop "$readouts" +repage "$HARNESS_DIR/readouts.png"
        if [[ $(harness_pixel "$HARNESS_DIR/readouts.png" $((sx + 10 - 164)) $((sy + 10 - 35))) == "$want" ]]; then
            now=$(harness_pixels "$HARNESS_DIR/readouts.png" | md5sum)
            [[ $now == "$last" ]] && echo "$now" && return 0
            last=$now
        fi
        sleep 0.1
    done
    harness_fail "the swatch does not show the colour under the pointer at ($1, $2)"
}

pointers=("600 400" "611 402" "700 450" "523 301")

start_lentix
for p in "${pointers[@]}"; do expected+=("$(readouts_at $p)"); done
stop_lentix

skin_with_zoom_area Far -30000,30000,8192,8192
start_lentix Far
# Every step is a moving tick: the swatch shows the colour under the new place.
for ((i = 0; i < 10; i++)); do readouts_at $((400 + 7 * i)) $((300 + 3 * i)) >/dev/null; done
# The far skin is the one shown: where the built-in skin has its view, its picture shows.
read -r zx zy zw zh _ < <(ini_fields ZoomArea)
main=$builtin/$(harness_ini "$builtin/Rdx6g.ini" "Image Files" Main | tr '\\' '/')
for at in "$((zx + 1)) $((zy + 1))" "$((zx + zw / 2)) $((zy + zh / 2))" "$((zx + zw - 2)) $((zy + zh - 2))"; do
    read -r x y <<<"$at"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + x)) $((wy + y))) == $(harness_pixel "$main" "$x" "$y") ]] ||
        harness_fail "the window does not show the skin with the view far outside at ($x, $y)"
done
for i in "${!pointers[@]}"; do
    [[ $(readouts_at ${pointers[i]}) == "${expected[i]}" ]] ||
        harness_fail "with the view far outside, the readouts for the pointer at (${pointers[i]}) differ from the built-in skin's"
done
harness_keep_shot "$HARNESS_DIR/shot.png" zoom-far-outside
read -r rss hwm < <(awk '/^VmRSS:/ { r = $2 } /^VmHWM:/ { h = $2 } END { print r, h }' "/proc/$lentix_pid/status")
echo "view far outside: VmRSS $((rss / 1024)) MB, VmHWM $((hwm / 1024)) MB"
# The 8192 x 8192 view kept whole took 819 MB; the program itself takes about 30.
((hwm < 200 * 1024)) || harness_fail "the resident memory reached $((hwm / 1024)) MB with the view outside the window"
stop_lentix

# Across the window's top-left corner: box pixel (i, j) lies at window pixel (i - 100, j - 50).
skin_with_zoom_area Corner -100,-50,300,200
start_lentix Corner
cx=600 cy=400
xdotool mousemove "$cx" "$cy"
check='
    { got[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        for (y = 40; y < 120; y++) for (x = 20; x < 140; x++) {
            want = known(cx - 150 + x + 100, cy - 100 + y + 50)
            if (got[x " " y] != want) { print "(" x "," y ") is " got[x " " y] ", not " want; exit }
        }
    }'
tries=30
while :; do
    harness_screenshot "$HARNESS_DIR/shot.png"
    report=$(harness_pixels "$HARNESS_DIR/shot.png" "${ww}x$wh+$wx+$wy" | awk -v cx=$cx -v cy=$cy "$HARNESS_KNOWN $check")
    [[ -z $report ]] && break
    ((--tries > 0)) || harness_fail "the part of the view inside the window does not show the screen around the pointer: $report"
    sleep 0.1
done
harness_keep_shot "$HARNESS_DIR/shot.png" zoom-across-corner
stop_lentix
echo "PASS: zoom view outside the window (memory, readouts, the part inside)"
