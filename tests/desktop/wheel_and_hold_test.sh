#!/usr/bin/env bash
# The mouse wheel and hold on the real desktop. Wheel notches over the window change the
# zoom a step each (the view's blocks grow and shrink, the zoom readout follows), stopping
# at 10 % and 1000 %; with the grid on, the picked pixel's cell is outlined. A middle click
# on the view holds the readouts that showed before the pointer came onto the window, in a
# striped frame, while the pointer moves elsewhere; a second one lets them go.
# Given lentix.exe, the same under Wine, whose wheel goes to the window under the pointer as
# on Windows 10 and later, though the window never takes the keyboard.
# With HARNESS_SHOTS set, the marked cell and the held view are kept there as pictures.
#
# usage: wheel_and_hold_test.sh path/to/lentix[.exe]
set -euo pipefail

lentix=${1:?usage: wheel_and_hold_test.sh path/to/lentix[.exe]}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
. "$here/../wine/wine_harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }

harness_init
if [[ $lentix == *.exe ]]; then
    wine_init
    harness_start_x 1024x768x24
    wine_prefix
    # The window at (100, 100), away from the notification area Wine shows at the top-left
    # corner without a window manager.
    cat >"$HARNESS_DIR/place.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Orvek Software\Lentix]
"LastCoordX"="1500"
"LastCoordY"="1500"
REG
    wine regedit /S "$(wine_path "$HARNESS_DIR/place.reg")" >"$HARNESS_DIR/regedit.log" 2>&1 ||
        harness_fail "cannot store the settings in the registry: $(cat "$HARNESS_DIR/regedit.log")"
else
    harness_start_x 1024x768x24
    harness_start_wm
fi
# Every pixel of the known picture differs from its neighbours, so a block of n equal pixels
# in the zoom view is one screen pixel magnified n times.
harness_known_picture "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"

sample_x=400 sample_y=300
xdotool mousemove "$sample_x" "$sample_y"
if [[ $lentix == *.exe ]]; then harness_spawn wine "$lentix"; else harness_spawn "$lentix"; fi
harness_find_window ':: Lentix ::'
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")
read -r zx zy zw zh _ < <(ini_fields General ZoomArea)
shot=$HARNESS_DIR/shot.png

# The lengths of the runs of equal pixels along the view's middle row and column, the first
# and last of each left out (the view's edges may cut them), sorted and unique.
block_sizes() {
    harness_screenshot "$shot"
    {
        harness_pixels "$shot" "${zw}x1+$((wx + zx))+$((wy + zy + zh / 2))"
        echo
        harness_pixels "$shot" "1x${zh}+$((wx + zx + zw / 2))+$((wy + zy))"
    } | awk '
        function flush() { for (i = 2; i < n; i++) print len[i]; n = 0; last = "" }
        NF == 0 { flush(); next }
        { c = $3 " " $4 " " $5; if (c == last) len[n]++; else { len[++n] = 1; last = c } }
        END { flush() }' | sort -nu | tr '\n' ' ' | sed 's/ $//'
}
has_blocks() {
    seen=$(block_sizes)
    [[ $seen == "$1" ]]
}

# field NAME: the pixels of a readout's field in the last screenshot.
field() {
    local x y w h
    read -r x y w h _ < <(ini_fields General "$1")
    harness_pixels "$shot" "${w}x$h+$((wx + x))+$((wy + y))" | awk '{ print $3, $4, $5 }' | md5sum
}
readouts() { for name in MouseX MouseY cHTML cRed cGreen cBlue; do field "$name"; done; }

# wheel BUTTON COUNT: notches over the view (4 away from the user, 5 toward), then the
# pointer back on the pattern, where the blocks are measured.
wheel() {
    xdotool mousemove $((wx + zx + 20)) $((wy + zy + 20)) click --repeat "$2" --delay 20 "$1"
    xdotool mousemove "$sample_x" "$sample_y"
}

# expect_zoom BLOCKS WHAT: waits for the view's blocks.
expect_zoom() {
    harness_wait 10 has_blocks "$1" || {
        harness_keep_shot "$shot" wheel-failed
        harness_fail "$2: the zoom view shows blocks of $seen pixels, not $1"
    }
}

expect_zoom 1 "at the start zoom of 100 %"
harness_screenshot "$shot"
zoom_at_100=$(field Zoom)

# A notch is a stop of 10, 20, 50, 100, 150, 200, 300, 400, 500, 600, 800 and 1000 %.
wheel 4 3
expect_zoom 3 "after 3 notches up from 100 %"
[[ $(field Zoom) != "$zoom_at_100" ]] || harness_fail "the zoom readout still shows 100 % at 300 %"
wheel 5 1
expect_zoom 2 "after a notch down from 300 %"
wheel 4 100
expect_zoom 10 "after 100 notches up from 200 %, held at 1000 %"
wheel 5 5
expect_zoom 3 "after 5 notches down from 1000 %"
wheel 5 100
wheel 4 3
expect_zoom 1 "after 100 notches down, held at 10 %, and 3 up"
harness_screenshot "$shot"
[[ $(field Zoom) == "$zoom_at_100" ]] || harness_fail "the zoom readout does not show 100 % again"

# The grid on, 500 %: the cell of the picked pixel, source column 13 and row 8 of a 134 x 84
# view, lies between the grid lines at 65 and 70, and 40 and 45, and is outlined in black
# or white.
read -r gx gy gw gh _ < <(ini_fields General Grid)
xdotool mousemove $((wx + gx + gw / 2)) $((wy + gy + gh / 2)) click 1
wheel 4 5
marked() {
    harness_screenshot "$shot"
    local left top
    left=$(harness_pixel "$shot" $((wx + zx + 65)) $((wy + zy + 42)))
    top=$(harness_pixel "$shot" $((wx + zx + 67)) $((wy + zy + 40)))
    [[ $left == "$top" && ($left == "0 0 0" || $left == "255 255 255") ]]
}
harness_wait 10 marked || harness_fail "the picked pixel's cell is not outlined at 500 % with the grid on"
harness_keep_shot "$shot" wheel-marked-pixel
# Back to 100 % and the grid off, for hold.
xdotool mousemove $((wx + gx + gw / 2)) $((wy + gy + gh / 2)) click 1
wheel 5 5
expect_zoom 1 "at 100 % again"

# Hold. The readouts at rest on the pattern.
stable() {
    harness_screenshot "$shot"
    local now
    now=$(readouts)
    [[ $now == "${last_readouts:-}" ]] || { last_readouts=$now; return 1; }
}
harness_wait 10 stable || harness_fail "the readouts do not come to rest"
at_rest=$last_readouts

framed() {
    harness_screenshot "$shot"
    [[ $(harness_pixel "$shot" $((wx + zx + 2)) $((wy + zy + 1))) == "255 0 0" ]]
}
view_x=$((wx + zx + zw / 2)) view_y=$((wy + zy + zh / 2))
# The pointer leaves at once, before the view's tooltip can show over what is held.
xdotool mousemove "$view_x" "$view_y" click 2 mousemove 150 450
harness_wait 10 framed || harness_fail "no hold frame around the view after a middle click on it"
# The frame's first pixel may show before the rest of it is drawn: the held view is the one
# that two screenshots in a row agree on.
view_now() { harness_pixels "$shot" "${zw}x$zh+$((wx + zx))+$((wy + zy))" | md5sum; }
drawn() {
    harness_screenshot "$shot"
    local now
    now=$(view_now)
    [[ $now == "${held_view:-}" ]] || { held_view=$now; return 1; }
}
harness_wait 10 drawn || harness_fail "the held view does not come to rest"
[[ $(readouts) == "$at_rest" ]] || harness_fail "the held readouts are not those from before the pointer came onto the window"
harness_keep_shot "$shot" hold-frame

# Hold is the absence of change: with the pointer elsewhere, for a second (20 ticks)
# nothing that is held may change.
for _ in 1 2 3 4 5; do
    sleep 0.2
    harness_screenshot "$shot"
    [[ $(readouts) == "$at_rest" ]] || harness_fail "the readouts changed while held"
    [[ $(view_now) == "$held_view" ]] || harness_fail "the view changed while held"
done

# Away from the window at once: at 100 % the view around the pointer on it shows the view's
# own corner, frame and all.
xdotool mousemove "$view_x" "$view_y" click 2 mousemove 150 450
harness_wait 10 eval '! framed' || harness_fail "the hold frame stays after a second middle click"
follows() {
    harness_screenshot "$shot"
    [[ $(readouts) != "$at_rest" ]]
}
harness_wait 10 follows || harness_fail "the readouts do not follow the pointer after hold ended"
echo "PASS: wheel zoom (steps, both ends, the marked pixel) and hold (middle click on and off)"
