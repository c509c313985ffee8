#!/usr/bin/env bash
# The skin chooser on the real desktop, with the keyboard alone. The program starts in a
# folder that holds a second skin, Bluefin: the built-in skin in other colours, with a notch
# cut into its top edge. In the chooser the arrows move the drive box to another volume and
# back, Tab reaches the folder list, an arrow and Enter open Bluefin's folder, Tab and an
# arrow select its INI file in the file list. Change with no file chosen keeps the skin and
# says to choose one, the chooser still open; Cancel (Tab to it, Enter) and the close box
# change nothing; Alt+C (Change) puts Bluefin's outline and pictures on the screen, and the
# settings name it as the current skin when the desktop ends the program.
#
# usage: skin_chooser_test.sh path/to/lentix path/to/lentix_selection_text
set -euo pipefail

usage="usage: skin_chooser_test.sh path/to/lentix path/to/lentix_selection_text"
lentix=${1:?$usage}
selection_text=${2:?$usage}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/error_box.sh"
# The program starts in a folder of the test's own.
lentix=$(cd "$(dirname "$lentix")" && pwd -P)/$(basename "$lentix")

builtin=$(dirname "$lentix")/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"
read -r mx my mw mh _ < <(harness_ini "$builtin/Rdx6g.ini" General Move | tr ',' ' ')
chooser=':: Lentix [ Change Skin ] ::'
command -v wmctrl >/dev/null || harness_fail "wmctrl is not installed (package: wmctrl)"

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"

# Bluefin: every picture in other colours, its transparent colour kept; the main picture
# with a notch of that colour in its top edge, so that its outline differs too.
work=$HARNESS_DIR/work
skin=$work/Bluefin
mkdir -p "$work"
cp -r "$builtin" "$skin"
mv "$skin/Rdx6g.ini" "$skin/Bluefin.ini"
sed -i 's/^SkinName=.*/SkinName=Bluefin/' "$skin/Bluefin.ini"
for picture in main over shade knob; do
    convert "$skin/$picture.bmp" -transparent '#ff00ff' -modulate 130,100,40 -background '#ff00ff' -flatten \
        -type TrueColor -alpha off "BMP3:$skin/$picture.bmp"
done
notch='rectangle 120,0 179,3'
convert "$skin/main.bmp" -fill '#ff00ff' -draw "$notch" -type TrueColor "BMP3:$skin/main.bmp"

cd "$work"
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
main=$HARNESS_WINDOW
read -r x0 y0 _ < <(harness_geometry "$main")

# shows SKIN_FOLDER: whether the main window shows that skin's main picture at a point of its
# body and at a point of the notch, where Bluefin lets the desktop show through.
shows() {
    local want_notch
    harness_screenshot "$HARNESS_DIR/shot.png"
    if [[ $(harness_pixel "$1/main.bmp" 150 1) == "255 0 255" ]]; then
        want_notch=$(harness_pixel "$HARNESS_DIR/background.png" $((x0 + 150)) $((y0 + 1)))
    else
        want_notch=$(harness_pixel "$1/main.bmp" 150 1)
    fi
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((x0 + 4)) $((y0 + 70))) == $(harness_pixel "$1/main.bmp" 4 70) &&
        $(harness_pixel "$HARNESS_DIR/shot.png" $((x0 + 150)) $((y0 + 1))) == "$want_notch" ]]
}

# open_menu: a right press and release on the Move button, and the menu shown. The program
# handles its input in order, so with the menu shown it has handled all before, and the main
# window shows the skin that input left (the menu opens below and right of the points that
# shows looks at).
open_menu() {
    xdotool mousemove $((x0 + mx + mw / 2)) $((y0 + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
    harness_find_popup "$lentix_pid"
}

# open_chooser: the open menu's "&Change Skin" by its access key; sets box, the chooser's window.
open_chooser() {
    xdotool key c
    harness_find_window "$chooser"
    box=$HARNESS_WINDOW
    harness_wait 10 harness_is_active "$box" || harness_fail "the chooser does not have the keyboard"
}

# file_selected: on a new screenshot, whether the file list (2610, 30, 2025 x 3240 twips)
# has one name selected: the highlight's blue.
file_selected() {
    local bx by
    read -r bx by _ < <(harness_geometry "$box")
    harness_screenshot "$HARNESS_DIR/chooser.png"
    (($(harness_count "$HARNESS_DIR/chooser.png" "$((2025 / 15))x$((3240 / 15))+$((bx + 2610 / 15))+$((by + 30 / 15))" 'b > r + 80') >= 100))
}

# pick_bluefin: from the drive box, which has the keyboard first, to Bluefin's INI file: up to
# the home volume and down back, so that the folder list shows the start folder again; Tab to
# the folder list, Bluefin's folder opened; Tab to the file list, its INI file selected.
pick_bluefin() {
    xdotool key Up Down Tab Down Return Tab Down
    harness_wait 10 file_selected || harness_fail "the file list shows no selected file"
}

shows "$builtin" || harness_fail "the built-in skin is not on the screen at the start"

open_menu
open_chooser
xdotool key alt+c  # no file chosen yet
box=none error_title=':: Lentix [ Select a Skin ] ::'
expect_box "Select a skin's .ini file in the list."
harness_find_window "$chooser"
box=$HARNESS_WINDOW
harness_wait 10 harness_is_active "$box" || harness_fail "after the word to choose a file, the chooser does not have the keyboard"
pick_bluefin
xdotool key Tab Tab Return  # past Change to Cancel, and pressed
harness_wait_gone "$chooser"
open_menu
shows "$builtin" || harness_fail "Cancel changed the skin"

open_chooser
pick_bluefin
wmctrl -i -c "$box"  # the close box, through the window manager
harness_wait_gone "$chooser"
open_menu
shows "$builtin" || harness_fail "the close box changed the skin"

open_chooser
pick_bluefin
read -r bx by bw bh < <(harness_geometry "$box")
convert "$HARNESS_DIR/chooser.png" -crop "$((bw + 40))x$((bh + 60))+$((bx - 20))+$((by - 40))" +repage "$HARNESS_DIR/chooser-crop.png"
harness_keep_shot "$HARNESS_DIR/chooser-crop.png" chooser
xdotool key alt+c
harness_wait_gone "$chooser"
harness_wait 10 shows "$skin" || harness_fail "after Change the main window does not show Bluefin's outline and picture"
harness_keep_shot "$HARNESS_DIR/shot.png" changed-skin

kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"
settings=$XDG_CONFIG_HOME/lentix/settings.reg
stored=$(grep -E '^"CurrentSkin(Path|File)"=' "$settings" | tr -d '\r' | sort | tr '\n' ' ' | sed 's/ $//')
want="\"CurrentSkinFile\"=\"Bluefin.ini\" \"CurrentSkinPath\"=\"$skin\""
[[ $stored == "$want" ]] || harness_fail "the settings keep $stored, not $want"
echo "PASS: skin chooser by keyboard (drive box, folders, files, Cancel, close box, Change) and its skin kept"
