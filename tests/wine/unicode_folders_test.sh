#!/usr/bin/env bash
# lentix.exe under Wine in folders named beyond ASCII: in "Prögram" (a letter of the Western
# ANSI code page), in a folder named in Greek and in one named in Chinese (letters of no code
# page a Western system has). In each the program starts with its built-in skin and no error
# box; its skin chooser, driven by the keyboard, opens the skin folder "Grün", lists its INI
# file and applies it; Exit stores the program folder and that skin in the registry, and the
# next start loads the stored skin from "Grün" at once.
#
# usage: unicode_folders_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: unicode_folders_test.sh path/to/lentix.exe}
lentix=$(cd "$(dirname "$lentix")" && pwd)/$(basename "$lentix")
# Wine names the host's files by their UTF-8 bytes only in a UTF-8 locale.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
. "$here/../desktop/skin_looks.sh"

builtin=$(dirname "$lentix")/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"
declare -A rects
for name in Exit Minimize Move; do
    rects[$name]=$(harness_ini "$builtin/Rdx6g.ini" General "$name" | tr ',' ' ' | cut -d' ' -f1-4)
done
read -r main_w main_h < <(harness_ini "$builtin/Rdx6g.ini" Window NormalSize | tr ',' ' ')
trans=$(harness_ini "$builtin/Rdx6g.ini" Colors TransColor | tr ',' ' ')
title=':: Lentix ::'
error_title=':: Lentix [ Error Message ] ::'
chooser=':: Lentix [ Change Skin ] ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
shot=$HARNESS_DIR/shot.png
# The window's place, in twips (15 to the pixel), away from Wine's notification area.
wx=300 wy=200
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((wx * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((wy * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the window's place into the registry"

# install FOLDER: the program and its built-in skin in FOLDER, and beside it the skin
# "Grün": the same skin in other colours.
install() {
    mkdir -p "$1/Skins"
    cp "$lentix" "$1/"
    # Only the built-in skin, so that "Grün" is the first folder in the chooser's list.
    cp -r "$builtin" "$1/Skins/"
    local green=$1/Skins/Grün picture
    cp -r "$builtin" "$green"
    mv "$green/Rdx6g.ini" "$green/Grün.ini"
    for picture in main over shade knob; do
        convert "$green/$picture.bmp" -transparent '#ff00ff' -modulate 130,100,40 -background '#ff00ff' -flatten \
            -type TrueColor -alpha off "BMP3:$green/$picture.bmp"
    done
}

# main_shown: the program's main window is shown, at its place and in its size.
main_shown() {
    local w
    w=$(harness_windows_titled "$title")
    [[ $(wc -w <<<"$w") == 1 && $(harness_geometry "$w") == "$wx $wy $main_w $main_h" ]]
}

# expect_skin WHAT FOLDER: waits for the main window to show the skin in FOLDER, with no
# error box. The pointer rests away from the window, whose buttons it would light; Move, where
# the menu was opened, stays lit until the pointer crosses the window again.
expect_skin() {
    skin_dir=$2
    xdotool mousemove 700 500
    harness_wait 20 main_shown || harness_fail "$1: no main window at ($wx, $wy); error box: $(error_box)"
    harness_wait 5 looks Exit=main Minimize=main || {
        harness_keep_shot "$shot" failed
        harness_fail "$1: the window does not show $(basename "$2")'s picture:$seen; error box: $(error_box)"
    }
    [[ $(error_box) == none ]] || harness_fail "$1: an error box is open"
}

error_box() { harness_has_window "$error_title" && echo open || echo none; }

# start_in FOLDER: starts the program there, its current folder the skins' folder, which the
# chooser opens on.
start_in() {
    (cd "$1/Skins" && exec wine "$1/lentix.exe") &
    HARNESS_PIDS+=($!)
    lentix_pid=$!
}

# exit_program WHAT: Exit ends the program, with status 0.
exit_program() {
    sleep 0.6 # apart from the last press: two within 500 ms make a double-click
    xdotool mousemove $(centre Exit) click 1
    harness_wait 10 lentix_ended || harness_fail "$1: the program did not end after Exit"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
}

lentix_ended() { [[ ! -e /proc/$lentix_pid || $(ps -o stat= -p "$lentix_pid") == Z* ]]; }

# menu_shown: a viewable top-level window of the program that bears no title of its own: its
# popup menu.
menu_shown() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"lentix.exe"'* ]] || continue
        [[ $(xprop -id "$w" WM_NAME 2>/dev/null) == *'":: Lentix'* ]] && continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# file_selected: the chooser's file list (its right part, below the caption) shows a selected
# name in the highlight's blue.
file_selected() {
    local box bx by bw bh
    box=$(harness_windows_titled "$chooser")
    [[ -n $box ]] || return 1
    read -r bx by bw bh < <(harness_geometry "$box")
    harness_screenshot "$shot"
    (($(harness_count "$shot" "$((bw - 190))x$((bh - 80))+$((bx + 180))+$((by + 25))" 'b > r + 80') >= 100))
}

# choose_green WHAT FOLDER: the menu's Change Skin by its access key; in the chooser, Tab to
# the folder list, Down to "Grün" below the skins' folder, Enter opens it, Tab and Down select
# its INI file, Alt+C applies it.
choose_green() {
    sleep 0.6 # apart from the last press: two within 500 ms make a double-click
    xdotool mousemove $(centre Move) mousedown 3 mouseup 3
    harness_wait 5 menu_shown || harness_fail "$1: no menu opened on a right click on Move"
    xdotool key c
    harness_wait 10 harness_has_window "$chooser" || harness_fail "$1: the skin chooser did not open"
    xdotool key Tab Down Return Tab Down
    harness_wait 5 file_selected || {
        harness_keep_shot "$shot" "chooser-$(basename "$2")"
        harness_fail "$1: the chooser lists no INI file to select in Grün"
    }
    harness_keep_shot "$shot" "chooser-$(basename "$2")"
    xdotool key alt+c
    harness_wait_gone "$chooser"
    expect_skin "$1, after Change" "$2/Skins/Grün"
}

# stored NAME: a text value under the program's keys, as the registry holds it (exported in
# UTF-16, the letters themselves).
stored() {
    wine reg export "$key" "$HARNESS_DIR/export.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$HARNESS_DIR/export.reg" | tr -d '\r' |
        awk -v name="\"$1\"" 'index($0, name "=\"") == 1 { v = substr($0, length(name) + 3); sub(/"$/, "", v); gsub(/\\\\/, "\\", v); print v; exit }'
}

# expect_stored WHEN NAME TEXT: the registry holds TEXT under NAME. Asked again while it does
# not: on a busy machine a Wine program now and then starts and answers nothing.
expect_stored() {
    local value
    harness_wait 10 stored_is "$2" "$3" && return 0
    value=$(stored "$2") || true
    harness_fail "$1: the registry holds '$2' = '$value', not '$3'"
}

stored_is() { [[ $(stored "$1") == "$2" ]]; }

for name in Prögram Δημήτρης 程序; do
    folder=$HARNESS_DIR/$name
    install "$folder"
    start_in "$folder"
    expect_skin "started in $name" "$folder/Skins/Rdx6g"
    harness_keep_shot "$shot" "started-$name"
    choose_green "started in $name" "$folder"
    exit_program "started in $name"
    windows=$(wine_path "$folder")
    expect_stored "after Exit in $name" ProgramPath "$windows"
    expect_stored "after Exit in $name" CurrentSkinPath "$windows\\Skins\\Grün"
    expect_stored "after Exit in $name" CurrentSkinFile Grün.ini

    start_in "$folder"
    expect_skin "started again in $name, Grün stored" "$folder/Skins/Grün"
    harness_keep_shot "$shot" "restarted-$name"
    exit_program "started again in $name"
done
echo "PASS: lentix.exe in folders named Prögram, Δημήτρης and 程序: the built-in skin, the chooser in Grün, and the stored skin from Grün at the next start"
