#!/usr/bin/env bash
# lentix.exe under Wine on a desktop at 192 dpi (a display scaled to 200 %), against the same
# program at 96 dpi: the main window is twice the skin's size at the same place, its shape
# and its picture enlarged pixel for pixel, its readouts drawn at twice the size and whole
# inside their fields, the zoom view at 100 % still one screen pixel to one device pixel
# and the swatch the colour under the pointer. The system's word that the monitor's DPI
# changed (WM_DPICHANGED, which Wine itself never sends) gives the window that monitor's
# scale on that monitor, the edges it was nearer staying put; the close asked from outside
# ends the program and keeps the place in twips.
# With HARNESS_SHOTS set, the window at both scales is kept there.
#
# usage: hidpi_test.sh path/to/lentix.exe path/to/lentix_window_probe.exe
set -euo pipefail

usage="usage: hidpi_test.sh path/to/lentix.exe path/to/lentix_window_probe.exe"
lentix=${1:?$usage}
probe=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"

skin_dir=$(dirname "$lentix")/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
declare -A rects
for key in ZoomArea MouseX MouseY Zoom Color cHTML cRed cGreen cBlue; do
    rects[$key]=$(ini_fields General "$key" | cut -d' ' -f1-4)
done
read -r slider_x slider_y travel _ _ _ _ _ knob_w knob_h < <(ini_fields General Slider)
read -r main_w main_h < <(ini_fields Window NormalSize)
trans=$(ini_fields Colors TransColor)
title=':: Lentix ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"
shot=$HARNESS_DIR/shot.png
# The place, in twips (15 to the device pixel at every scale), away from Wine's notification
# area at the top-left corner.
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"
# The pointer rests away from the window at both scales.
cx=150 cy=650

# The window as Windows and X see it: "x y w h".
probed() { wine "$probe" "$title" 2>/dev/null | tr -d '\r' | awk 'NR == 1 { print $1, $2, $3, $4 }'; }
window_is() { [[ $(probed) == "$1" && $(harness_geometry "$main") == "$1" ]]; }

# start_lentix: starts the program and waits for its main window; sets lentix_pid and main.
start_lentix() {
    xdotool mousemove "$cx" "$cy"
    harness_spawn wine "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window "$title"
    main=$HARNESS_WINDOW
}

# expect_window WHAT X Y SCALE: the main window at (X, Y), SCALE times the skin's size.
expect_window() {
    harness_wait 10 window_is "$2 $3 $((main_w * $4)) $((main_h * $4))" ||
        harness_fail "$1: the main window is at $(harness_geometry "$main") (Windows says $(probed)), not $2 $3 $((main_w * $4)) $((main_h * $4))"
    wx=$2 wy=$3 n=$4
}

# ink NAME: the box "left top right bottom" in device pixels of the readout NAME where the
# screenshot differs from the skin's picture at the window's scale (its text), or "none".
ink() {
    local x y w h
    read -r x y w h <<<"${rects[$1]}"
    paste -d' ' <(harness_pixels "$shot" "$((w * n))x$((h * n))+$((wx + x * n))+$((wy + y * n))") \
        <(harness_pixels "$HARNESS_DIR/skin-$n.ppm" "$((w * n))x$((h * n))+$((x * n))+$((y * n))") |
        awk '$3 != $8 || $4 != $9 || $5 != $10 {
                 if (!k++) { l = r = $1; t = b = $2 }
                 if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
             END { if (k) print l, t, r, b; else print "none" }'
}

# The readouts whose texts are compared.
readouts="MouseX MouseY cHTML cRed Zoom"

# measure: each readout's ink box, in ink_box[NAME], once all show a text off their edges.
declare -A ink_box
measure() {
    local name x y w h l t r b
    harness_screenshot "$shot"
    seen=""
    for name in $readouts; do
        read -r x y w h <<<"${rects[$name]}"
        read -r l t r b <<<"$(ink "$name")"
        [[ $l == none ]] && { seen+=" $name shows nothing;"; continue; }
        ((l > 0 && r < w * n - 1)) || seen+=" $name's text runs from column $l to $r of 0 to $((w * n - 1));"
        ink_box[$name]="$l $t $r $b"
    done
    [[ -z $seen ]]
}

# The window's picture with the pointer at (cx, cy): the skin's picture enlarged outside the
# readouts and views, the desktop where the skin is transparent, the screen around the
# pointer 1:1 over the whole zoom view and the colour under it in the swatch. One line for
# each failed check.
elements=""
for name in "${!rects[@]}"; do elements+="${rects[$name]};"; done
elements+="$slider_x $slider_y $((travel + knob_w)) $knob_h"

window_shows() {
    harness_screenshot "$shot"
    seen=$(harness_pixels "$shot" "$((main_w * n))x$((main_h * n))+$wx+$wy" |
        awk -v wx="$wx" -v wy="$wy" -v cx="$cx" -v cy="$cy" -v n="$n" -v trans="$trans" -v elements="$elements" \
            -v zoom="${rects[ZoomArea]}" -v swatch="${rects[Color]}" "$HARNESS_KNOWN $HARNESS_WINDOW_CHECK" "$HARNESS_DIR/skin-$n.txt" -)
    [[ -z $seen ]]
}

expect_window_shows() { harness_wait 10 window_shows || harness_fail "$1: the window shows:
$seen"; }

# The skin's main picture enlarged 1 and 2 times, pixel for pixel, and its "x y r g b" lines.
for scale in 1 2; do
    convert "$skin_dir/main.bmp" -scale "$((100 * scale))%" "$HARNESS_DIR/skin-$scale.ppm"
    harness_pixels "$HARNESS_DIR/skin-$scale.ppm" >"$HARNESS_DIR/skin-$scale.txt"
done

# expect_ended WHAT: waits for the program to end, with status 0.
expect_ended() {
    local status=0
    harness_wait 10 lentix_ended || harness_fail "$1: the program did not end"
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
}

lentix_ended() { [[ ! -e /proc/$lentix_pid || $(ps -o stat= -p "$lentix_pid") == Z* ]]; }

registry_value() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'
}

# expect_readouts_scaled WHAT: each readout's text is as large as at 96 dpi times the scale,
# give or take what the fonts' hinting moves (two device pixels for each edge).
expect_readouts_scaled() {
    local name l t r b l1 t1 r1 b1 bad=""
    for name in $readouts; do
        read -r l t r b <<<"${ink_box[$name]}"
        read -r l1 t1 r1 b1 <<<"${at96[$name]}"
        local want_w=$(((r1 - l1 + 1) * n)) want_h=$(((b1 - t1 + 1) * n)) w=$((r - l + 1)) h=$((b - t + 1))
        ((w >= want_w - 2 * n && w <= want_w + 2 * n && h >= want_h - 2 * n && h <= want_h + 2 * n)) ||
            bad+=" $name's text is ${w}x$h, not about ${want_w}x$want_h;"
    done
    [[ -z $bad ]] || harness_fail "$1:$bad"
}

# 1. At 96 dpi: the skin's size, and the readouts' texts measured.
start_lentix
expect_window "at 96 dpi" 300 200 1
expect_window_shows "at 96 dpi"
harness_wait 10 measure || harness_fail "at 96 dpi the readouts:$seen"
declare -A at96
for name in $readouts; do at96[$name]=${ink_box[$name]}; done
harness_keep_shot "$shot" hidpi-96
wine "$probe" "$title" close
expect_ended "after the close at 96 dpi"

# 2. At 192 dpi: twice the size at the same place, the readouts twice as large.
wine_log_pixels 192
start_lentix
expect_window "at 192 dpi" 300 200 2
expect_window_shows "at 192 dpi"
harness_wait 10 measure || harness_fail "at 192 dpi the readouts:$seen"
expect_readouts_scaled "at 192 dpi"
harness_keep_shot "$shot" hidpi-192
xwininfo -shape -id "$main" | grep -q 'Window shape extents' || harness_fail "the main window has no X shape at 192 dpi"

# 3. The monitor's DPI changes to 96 (the system's word, outside a move): the skin's own
# size, the readouts as at 96 dpi; the window's right edge, nearer the screen's than its left
# edge is, and its top edge stay put, wherever the system suggests it goes. Then back to 192,
# growing to the left from the same right edge.
right=$((300 + 2 * main_w))
wine "$probe" "$title" dpi-changed 96 400 300 300 154
expect_window "after WM_DPICHANGED to 96 dpi" $((right - main_w)) 200 1
expect_window_shows "after WM_DPICHANGED to 96 dpi"
harness_wait 10 measure || harness_fail "after WM_DPICHANGED to 96 dpi the readouts:$seen"
expect_readouts_scaled "after WM_DPICHANGED to 96 dpi"
wine "$probe" "$title" dpi-changed 192 250 150 600 308
expect_window "after WM_DPICHANGED to 192 dpi" $((right - 2 * main_w)) 200 2
expect_window_shows "after WM_DPICHANGED to 192 dpi"

# 4. The close asked from outside ends the program; the place is kept in twips.
wine "$probe" "$title" close
expect_ended "after the close at 192 dpi"
want_x=$(((right - 2 * main_w) * 15)) want_y=$((200 * 15))
# A query made while Wine's server winds down after the program's end may read nothing.
place_kept() { [[ $(registry_value LastCoordX) == "$want_x" && $(registry_value LastCoordY) == "$want_y" ]]; }
harness_wait 10 place_kept ||
    harness_fail "after the close the registry holds the place $(registry_value LastCoordX), $(registry_value LastCoordY), not $want_x, $want_y"
echo "PASS: lentix.exe at 192 dpi under Wine: twice the size at the same place, pictures and shape enlarged, readouts twice as large and whole, the view device-exact, WM_DPICHANGED followed on the window's monitor, the close"
