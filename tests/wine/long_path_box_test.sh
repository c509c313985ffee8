#!/usr/bin/env bash
# lentix.exe under Wine with a current skin whose folder is 100 000 characters long and has no
# space in it: the system's message box wraps at spaces only, so the program shortens the path
# in its middle before it hands the text over, and the box, its OK button with it, fits the
# screen. After OK the built-in skin shows.
#
# usage: long_path_box_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: long_path_box_test.sh path/to/lentix.exe}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix

# Through a file: a command line holds at most 32 767 characters on Windows. The program's
# folder is stored too, as a start from another folder lets the stored skins go unsaid.
folder='C:\\Skins\\'$(printf 'a%.0s' {1..100000})
program=$(wine_path "$(cd "$(dirname "$lentix")" && pwd)")
{
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\r\n"ProgramPath"="%s"\r\n' "${program//\\/\\\\}"
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]\r\n"CurrentSkinPath"="%s"\r\n"CurrentSkinFile"="Rdx6g.ini"\r\n' "$folder"
} >"$HARNESS_DIR/long.reg"
wine regedit /s "$(wine_path "$HARNESS_DIR/long.reg")" >/dev/null 2>&1 || harness_fail "regedit could not import the long path"
wineserver -w
stored=$(wine reg query 'HKCU\Software\Orvek Software\Lentix\Skins' /v CurrentSkinPath 2>/dev/null | tr -d '\r' |
    awk '$1 == "CurrentSkinPath" { print length($3) }')
[[ $stored == 100009 ]] || harness_fail "the registry holds a path of ${stored:-no} characters, not 100009"

error_title=':: Lentix [ Error Message ] ::'
harness_spawn wine "$lentix"
harness_find_window "$error_title"
box=$HARNESS_WINDOW
read -r bx by bw bh < <(harness_geometry "$box")
harness_screenshot "$HARNESS_DIR/box.png"
harness_keep_shot "$HARNESS_DIR/box.png" wine_long_path_box
((bx >= 0 && by >= 0 && bx + bw <= 1024 && by + bh <= 768)) ||
    harness_fail "the box is at $bx $by, $bw x $bh: it leaves the screen of 1024 x 768"
# OK by the keyboard, once the box has it.
xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 3)) click 1
xdotool key Return
harness_wait_gone "$error_title"
harness_find_window ':: Lentix ::'
read -r _ _ w h < <(harness_geometry "$HARNESS_WINDOW")
[[ "$w $h" == "300 154" ]] || harness_fail "after OK the main window is $w x $h, not the built-in skin's 300 x 154"
echo "PASS: lentix.exe's box naming a path of 100 000 characters fits the screen; the built-in skin follows"
