#!/usr/bin/env bash
# The main window on a 4K screen scaled by 2, asked for by Qt's factor or by the desktop's
# font DPI: it is twice the skin's size, every readout reads whole inside its field, the
# zoom view shows the screen device pixel for device pixel at 100 % and at 300 %, the menu
# and the About box are at the same scale, and a place saved at that scale opens at the same
# spot of the screen at the next start.
#
# usage: scaled_window_test.sh path/to/lentix --qt-factor|--xft-dpi
set -euo pipefail

lentix=${1:?usage: scaled_window_test.sh path/to/lentix --qt-factor|--xft-dpi}
asked_by=${2:?usage: scaled_window_test.sh path/to/lentix --qt-factor|--xft-dpi}
. "$(dirname "$0")/harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
scale=2
. "$(dirname "$0")/scale_view.sh"

harness_init
harness_start_x "$HARNESS_4K"
harness_start_wm
case $asked_by in
    --qt-factor) export QT_SCALE_FACTOR=2 ;;
    --xft-dpi) harness_set_dpi 192 ;;
    *) harness_fail "unknown way to ask for the scale: $asked_by" ;;
esac
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"

# The pointer on the known picture, away from the window at the top-left corner: the pixel
# (700, 500) is rgb(188, 244, 152).
cx=700 cy=500
xdotool mousemove "$cx" "$cy"
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
read -r wx wy ww wh < <(harness_geometry "$window")
read -r nw nh _ < <(ini_fields Window NormalSize)
[[ "$ww $wh" == "$((nw * scale)) $((nh * scale))" ]] ||
    harness_fail "the window is ${ww}x$wh, not twice the skin's ${nw}x$nh"

expect_readouts "at 100 %" MouseX=$cx MouseY=$cy cRed=188 cGreen=244 cBlue=152 cHTML='#BCF498' Zoom=100%
expect_view 1 "$cx" "$cy" "the view at 100 %"

# The knob dragged by a fifth of the track, in the skin's pixels: 30 %, so 300 %. In steps of
# a twentieth of the track each, as the slider's own test drags it.
read -r sx sy travel _ _ _ _ _ kw kh < <(ini_fields General Slider)
grab_x=$((wx + (sx + travel / 10) * scale + kw * scale / 2)) grab_y=$((wy + (sy + kh / 2) * scale))
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
for step in 5 10 15 20; do
    sleep 0.05  # apart in time, as a hand moves: each step a motion of its own
    xdotool mousemove $((grab_x + step * travel / 100 * scale)) "$grab_y"
done
sleep 0.05  # the last motion is handled before the release ends the drag
xdotool mouseup 1
xdotool mousemove "$cx" "$cy"
expect_readouts "at 300 %" Zoom=300% cHTML='#BCF498'
expect_view 3 "$cx" "$cy" "the view at 300 %"

# The menu and the About box match the window: the menu's first item (its letters and their
# underline, a row apart) nearly twice the 12 rows it has at 96 dpi, and the box
# twice its size in twips (4095 x 4680) at 15 a pixel.
read -r mx my mw mh _ < <(ini_fields General Move)
xdotool mousemove $((wx + (mx + mw / 2) * scale)) $((wy + (my + mh / 2) * scale)) mousedown 3 sleep 0.1 mouseup 3
harness_find_popup "$lentix_pid"
read -r kx ky kw kh < <(harness_geometry "$HARNESS_WINDOW")
harness_screenshot "$HARNESS_DIR/menu.png"
item=$(harness_pixels "$HARNESS_DIR/menu.png" "${kw}x$kh+$kx+$ky" |
    awk '$3 + $4 + $5 < 200 { dark[$2] = 1 } END { for (y = 0; y < 1000; y++) if (dark[y]) { if (!top) top = y + 1; if (y - last > 2 && last) break; last = y } print last - top + 2 }')
((item >= 20)) || harness_fail "the menu's first item is $item pixels high: its text is not at scale $scale"
xdotool key a
harness_find_window ':: Lentix [ About ] ::'
about=$(harness_geometry "$HARNESS_WINDOW" | cut -d' ' -f3-4)
[[ $about == "$((4095 / 15 * scale)) $((4680 / 15 * scale))" ]] ||
    harness_fail "the About box is $about pixels, not $((4095 / 15 * scale)) $((4680 / 15 * scale))"
xdotool key Escape
harness_wait_gone ':: Lentix [ About ] ::'

# Moved by its Move area to a place of the 4K screen that a window of the skin's size never
# reaches at scale 1, and the program ended as the desktop ends it.
harness_drag $((wx + (mx + mw / 2) * scale)) $((wy + (my + mh / 2) * scale)) 2400 1400
place_is() { [[ $(harness_geometry "$window" | cut -d' ' -f1-2) == "$1 $2" ]]; }
harness_wait 10 place_is $((wx + 2400)) $((wy + 1400)) ||
    harness_fail "after a drag of (+2400, +1400) the window is at $(harness_geometry "$window")"
kill -TERM "$lentix_pid"
wait "$lentix_pid" || harness_fail "the program did not end well on SIGTERM"
# The place is kept in device pixels, 15 twips each, whatever the scale.
settings=$XDG_CONFIG_HOME/lentix/settings.reg
want="\"LastCoordX\"=\"$(((wx + 2400) * 15))\" \"LastCoordY\"=\"$(((wy + 1400) * 15))\""
stored=$(grep -E '^"LastCoord[XY]"=' "$settings" | tr -d '\r' | sort | tr '\n' ' ' | sed 's/ $//')
[[ $stored == "$want" ]] || harness_fail "the settings keep the place $stored, not $want"

harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
geometry=$(harness_geometry "$HARNESS_WINDOW")
[[ $geometry == "$((wx + 2400)) $((wy + 1400)) $ww $wh" ]] ||
    harness_fail "started again, the window is at $geometry, not $((wx + 2400)) $((wy + 1400)) $ww $wh"
echo "PASS: main window at scale 2 ($asked_by): size, readouts, view at 100 % and 300 %, place kept"
