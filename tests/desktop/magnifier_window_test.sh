#!/usr/bin/env bash
# The real program on a virtual desktop whose every pixel is known: the main window takes
# the skin's shape and shows its picture where no element lies, stays out of the taskbar, is
# not activated and carries the program's icon at each of its sizes, and at the start zoom of
# 100 % the zoom view shows the screen around the pointer 1:1 (black beyond the screen's edge)
# and the swatch the colour under it.
#
# usage: magnifier_window_test.sh path/to/lentix [Xvfb option...]
# (e.g. "-extension MIT-SHM": a server that shares no memory, so every read goes through the
# connection)
set -euo pipefail

lentix=${1:?usage: magnifier_window_test.sh path/to/lentix [Xvfb option...]}
shift
. "$(dirname "$0")/harness.sh"

skin_dir=$(dirname "$lentix")/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"

harness_init
harness_start_x 1024x768x24 "$@"
harness_start_wm
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"

# Away from where the window opens (the top-left corner) and from the tray at the bottom.
xdotool mousemove 600 400
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
read -r wx wy ww wh < <(harness_geometry "$window")

ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
read -r nw nh _ < <(ini_fields Window NormalSize)
[[ "$ww $wh" == "$nw $nh" ]] || harness_fail "window is ${ww}x$wh, the skin's NormalSize is ${nw}x$nh"

state=$(xprop -id "$window" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || harness_fail "the window asks for a taskbar button: $state"
active=$(xprop -root _NET_ACTIVE_WINDOW)
[[ $active != *"# $(printf '0x%x' "$window")" ]] || harness_fail "the window took the focus when shown"
icon=$(xprop -id "$window" _NET_WM_ICON)
for size in 16 32 48; do
    [[ $icon == *"Icon ($size x $size)"* ]] || harness_fail "the window's icon has no picture of $size x $size pixels"
done

# Where the picture may differ from the skin's main picture: every element's rectangle, the
# slider's whole track.
elements=""
for key in Exit Minimize Shade Move ZoomArea MouseX MouseY Zoom Color cHTML cRed cGreen cBlue Grid OnTop; do
    read -r x y w h _ < <(ini_fields General "$key")
    elements+="$x $y $w $h;"
done
read -r sx sy tx ty _ _ _ _ kw kh < <(ini_fields General Slider)
elements+="$sx $sy $((tx + kw)) $((ty + kh))"
zoom=$(ini_fields General ZoomArea | cut -d' ' -f1-4)
swatch=$(ini_fields General Color | cut -d' ' -f1-4)
read -r tr tg tb < <(ini_fields Colors TransColor)
main=$skin_dir/$(harness_ini "$ini" "Image Files" Main | tr '\\' '/')
harness_pixels "$main" >"$HARNESS_DIR/main.txt"

# check_pointer_at X Y: moves the pointer and waits for the window to show the checks pass.
check_pointer_at() {
    xdotool mousemove "$1" "$2"
    harness_wait 10 shows_pointer_at "$1" "$2" && return 0
    echo "pointer at ($1, $2):"
    echo "$report"
    return 1
}

shows_pointer_at() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    report=$(harness_pixels "$HARNESS_DIR/shot.png" "${ww}x$wh+$wx+$wy" |
        awk -v n=1 -v wx="$wx" -v wy="$wy" -v ww="$ww" -v wh="$wh" -v cx="$1" -v cy="$2" -v trans="$tr $tg $tb" \
            -v elements="$elements" -v zoom="$zoom" -v swatch="$swatch" "$HARNESS_KNOWN $HARNESS_WINDOW_CHECK" "$HARNESS_DIR/main.txt" -)
    [[ -z $report ]]
}

# Inside the screen, then at its top-right corner, where most of the view lies off the screen.
failed=0
check_pointer_at 600 400 || failed=1
check_pointer_at 1000 5 || failed=1
((failed == 0)) || harness_fail "the window does not show what it must"
echo "PASS: magnifier window (shape, surface, zoom view at 100 %, swatch, no taskbar button)"
