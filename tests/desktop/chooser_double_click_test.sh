#!/usr/bin/env bash
# A double-click on a file in the skin chooser's file list applies it, as Change does. The
# program starts in a folder that holds a second skin, Bluefin: the built-in skin in other
# colours. The keyboard opens Bluefin's folder in the chooser, a double-click on its INI file
# closes the chooser and puts Bluefin's picture on the screen.
#
# usage: chooser_double_click_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: chooser_double_click_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
# The program starts in a folder of the test's own.
lentix=$(cd "$(dirname "$lentix")" && pwd -P)/$(basename "$lentix")

builtin=$(dirname "$lentix")/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"
read -r mx my mw mh _ < <(harness_ini "$builtin/Rdx6g.ini" General Move | tr ',' ' ')
chooser=':: Lentix [ Change Skin ] ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm

work=$HARNESS_DIR/work
skin=$work/Bluefin
mkdir -p "$work"
cp -r "$builtin" "$skin"
mv "$skin/Rdx6g.ini" "$skin/Bluefin.ini"
for picture in main over shade knob; do
    convert "$skin/$picture.bmp" -transparent '#ff00ff' -modulate 130,100,40 -background '#ff00ff' -flatten \
        -type TrueColor -alpha off "BMP3:$skin/$picture.bmp"
done

cd "$work"
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
read -r x0 y0 _ < <(harness_geometry "$HARNESS_WINDOW")

# shows SKIN_FOLDER: whether the main window shows that skin's main picture at a point of its body.
shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((x0 + 4)) $((y0 + 70))) == $(harness_pixel "$1/main.bmp" 4 70) ]]
}
shows "$builtin" || harness_fail "the built-in skin is not on the screen at the start"

# The menu at Move, "&Change Skin" by its access key.
xdotool mousemove $((x0 + mx + mw / 2)) $((y0 + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
harness_find_popup "$lentix_pid"
xdotool key c
harness_find_window "$chooser"
box=$HARNESS_WINDOW
harness_wait 10 harness_is_active "$box" || harness_fail "the chooser does not have the keyboard"
read -r bx by _ < <(harness_geometry "$box")

# Up to the home volume and back, Tab to the folder list, Bluefin's folder opened.
xdotool key Up Down Tab Down Return
# file_listed: whether the file list (2610, 30, 2025 x 3240 twips) shows a name: dark text in
# its first rows.
file_listed() {
    harness_screenshot "$HARNESS_DIR/chooser.png"
    (($(harness_count "$HARNESS_DIR/chooser.png" "100x14+$((bx + 2610 / 15 + 2))+$((by + 30 / 15 + 2))" 'r + g + b < 200') >= 10))
}
harness_wait 10 file_listed || harness_fail "the file list shows no file after Bluefin's folder was opened"
harness_keep_shot "$HARNESS_DIR/chooser.png" chooser-files
shows "$builtin" || harness_fail "opening a folder changed the skin"

# The first entry, Bluefin.ini, double-clicked.
xdotool mousemove $((bx + 2610 / 15 + 30)) $((by + 30 / 15 + 8)) click --repeat 2 --delay 80 1
harness_wait_gone "$chooser"
harness_wait 10 shows "$skin" || harness_fail "after a double-click on Bluefin.ini the main window does not show Bluefin"
harness_keep_shot "$HARNESS_DIR/shot.png" double-clicked-skin
echo "PASS: a double-click in the chooser's file list applies the skin"
