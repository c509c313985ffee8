#!/usr/bin/env bash
# The real program on a headless sway with two outputs, its windows on XWayland and its
# screen through screencopy. sway tells no client where the pointer is: the program says so
# once in a box at the start, and pick mode puts its overlay up. While it is up the view and
# the swatch follow the pointer exactly over either output and across their seam (black where no
# output lies); the arrows move the picked point; Escape leaves, and the view and the readouts
# stay on the last point; a click on the swatch then copies that point's colour. Enter
# and a left click over the overlay copy the colour under the pointer as they leave.
# With a scale, the second output has that scale: its capture holds SCALE x SCALE pixels for
# each pixel of the desktop, and the view still shows the desktop's pixels one for one.
#
# usage: pick_mode_test.sh path/to/lentix path/to/lentix_test_picture path/to/lentix_test_input [SCALE]
set -euo pipefail

usage="usage: pick_mode_test.sh path/to/lentix path/to/lentix_test_picture path/to/lentix_test_input [SCALE]"
lentix=${1:?$usage}
picture=${2:?$usage}
input=${3:?$usage}
scale2=${4:-1}
. "$(dirname "$0")/sway_harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"

title=':: Lentix ::'
picking=':: Lentix :: Pick Mode ::'
export QT_QPA_PLATFORM=xcb

sway_init
sway_start 1920x1080
# Taller than the first: under the first output's bottom right corner lies no output.
sway_add_output $((1280 * scale2))x$((1200 * scale2)) 1920 0 "$scale2"
sway_show_picture "$picture"
sway_start_input "$input"
outputs=$(sway_outputs)

# Over the picture, whose cursor is clear, so that no capture shows a cursor.
sway_input move 300 200
harness_spawn "$lentix"
harness_find_window "$title"
main=$HARNESS_WINDOW

# The notice, in a box of its own, closed with its OK button's key.
harness_find_window Lentix
notice=$HARNESS_WINDOW
harness_wait 10 harness_has_keyboard "$notice" || harness_fail "the notice's box has not the keyboard"
xdotool key Return
harness_wait_gone Lentix
read -r wx wy ww wh < <(harness_geometry "$main")
# scale_view.sh reads the readouts of a window at this scale: the main window opens on the
# first output, at scale 1.
scale=1
. "$(dirname "$0")/../desktop/scale_view.sh"

# The zoom view at 100 % and the swatch for the pointer at (cx, cy), pixel for pixel.
check='
    function expect(what, x, y, want) {
        if ((x " " y) in shot && shot[x " " y] == want) return
        if (!(what in bad)) first[what] = "(" x "," y ") is " shot[x " " y] ", not " want
        bad[what]++
    }
    { shot[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        split(zoom, z, " ")
        for (j = 0; j < z[4]; j++) for (i = 0; i < z[3]; i++)
            expect("zoom view", z[1] + i, z[2] + j, known(cx - int(z[3] / 2) + i, cy - int(z[4] / 2) + j))
        split(swatch, s, " ")
        for (j = 0; j < s[4]; j++) for (i = 0; i < s[3]; i++) expect("swatch", s[1] + i, s[2] + j, known(cx, cy))
        for (what in bad) print what ": " bad[what] " pixels wrong, first " first[what]
    }'
zoom=$(device_rect ZoomArea)
swatch=$(device_rect Color)

shows_point() {
    sway_screenshot "$HARNESS_DIR/window.png" "$wx" "$wy" "$ww" "$wh"
    report=$(harness_pixels "$HARNESS_DIR/window.png" |
        awk -v cx="$1" -v cy="$2" -v zoom="$zoom" -v swatch="$swatch" -v outputs="$outputs" -v ox="$wx" -v oy="$wy" \
            "$SWAY_KNOWN"' { $1 += ox; $2 += oy } '"$check")
    [[ -z $report ]]
}

# expect_point X Y WHAT: waits for the view and the swatch of the pointer at (X, Y).
expect_point() {
    harness_wait 15 shows_point "$1" "$2" || harness_fail "$3: the window does not show ($1, $2): $report"
}

# hex X Y: the known colour at (X, Y) as the copy writes it.
hex() { awk -v outputs="$outputs" -v x="$1" -v y="$2" "$SWAY_KNOWN"' BEGIN { split(known(x, y), c, " "); printf "#%02X%02X%02X\n", c[1], c[2], c[3] }'; }

titled() { [[ $(xdotool getwindowname "$main") == "$1" ]]; }
pointed() { [[ $(grep '^pointer' "$SWAY_DIR/picture.out" | tail -n 1) == "pointer $1 $2" ]]; }
clipboard_is() { [[ $(xclip -o -selection clipboard) == "$1" ]]; }

# pick: pick mode asked for by a second start, as a key bound in sway's configuration does.
pick() {
    "$lentix" --pick || harness_fail "lentix --pick ended with status $?"
    harness_wait 10 titled "$picking" || harness_fail "lentix --pick did not enter pick mode: the title is '$(xdotool getwindowname "$main")'"
}

pick
sway_input move 300 200
expect_point 300 200 "on the first output"
sway_input move 2500 700
expect_point 2500 700 "on the second output"
harness_keep_shot "$HARNESS_DIR/window.png" "sway_pick_mode_scale_$scale2"
# The view takes in both outputs and, under the first, a band that lies on none.
sway_input move 1919 1079
expect_point 1919 1079 "at the first output's bottom right corner"
# The arrows take the point onto the second output.
for key in Right Right Right Down; do sway_input key "$key"; done
expect_point 1922 1080 "three to the right and one down, with the arrows"

sway_input key Escape
harness_wait 10 titled "$title" || harness_fail "Escape did not leave pick mode"
# The overlay is down once the picture itself hears of the pointer; the view stays.
sway_input move 300 200
harness_wait 10 pointed 300 200 || harness_fail "the overlay is still up after Escape"
expect_point 1922 1080 "after Escape"
# Read out of pick mode, which ends by itself after a minute without a key.
read -r r g b < <(awk -v outputs="$outputs" "$SWAY_KNOWN"' BEGIN { print known(1922, 1080) }')
expect_readouts "the readouts at (1922, 1080)" MouseX=1922 MouseY=1080 cRed="$r" cGreen="$g" cBlue="$b" cHTML="$(hex 1922 1080)"
read -r sx sy sw sh < <(device_rect Color)
sway_input move $((sx + sw / 2)) $((sy + sh / 2))
sway_input click left
harness_wait 10 clipboard_is "$(hex 1922 1080)" ||
    harness_fail "a click on the swatch copied '$(xclip -o -selection clipboard 2>&1)', not the last point's $(hex 1922 1080)"

# Enter, then a click over the overlay, copy the colour under the pointer and leave.
sway_input move 300 200
pick
sway_input move 640 360
expect_point 640 360 "picking again"
sway_input key Return
harness_wait 10 clipboard_is "$(hex 640 360)" || harness_fail "Enter copied '$(xclip -o -selection clipboard 2>&1)', not $(hex 640 360)"
harness_wait 10 titled "$title" || harness_fail "Enter did not leave pick mode"
pick
sway_input move 2100 1150
sway_input click left
harness_wait 10 clipboard_is "$(hex 2100 1150)" || harness_fail "a click copied '$(xclip -o -selection clipboard 2>&1)', not $(hex 2100 1150)"
harness_wait 10 titled "$title" || harness_fail "a click did not leave pick mode"

harness_lacks_window Lentix || harness_fail "the notice was shown again"
echo "PASS: pick mode on sway (the notice once, view, swatch and readouts on two outputs, the arrows, Escape, Enter and the click)"
