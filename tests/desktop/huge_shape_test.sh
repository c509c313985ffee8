#!/usr/bin/env bash
# A skin whose outline is longer than any one X request: a 2048 x 2048 main picture whose
# pixels alternate between the transparent colour and another, two million rectangles. The
# program takes that shape at start and at Refresh Display after the skin's files changed
# underneath it, keeps running, shows the root through every transparent pixel, and saves
# its settings at the end naming that skin.
#
# usage: huge_shape_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: huge_shape_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
builtin=$program_dir/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"
xdotool mousemove 1000 700

# The skin the program runs on: a copy of the built-in one, made huge when the test says.
skin=$HARNESS_DIR/Skin
mkdir -p "$skin"
cp "$builtin"/* "$skin"
mv "$skin/Rdx6g.ini" "$skin/Skin.ini"

# make_skin_huge: the copy's main picture becomes the 2048 x 2048 one; the magenta of its
# TransColor lies where x + y is even.
make_skin_huge() {
    convert -size 2048x2048 pattern:gray50 +level-colors '#ff00ff,#505a64' -depth 8 "$skin/huge.png"
    [[ $(harness_pixel "$skin/huge.png" 0 0) == "255 0 255" && $(harness_pixel "$skin/huge.png" 1 0) == "80 90 100" ]] ||
        harness_fail "the generated picture does not alternate magenta and grey"
    sed -i -e 's/^NormalSize=.*/NormalSize=2048,2048/' -e 's/^Main=.*/Main=huge.png/' "$skin/Skin.ini"
}

settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
write_settings() {
    cat >"$settings" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]
"ProgramPath"="$program_dir"
"LastCoordX"="0"
"LastCoordY"="0"
"OnTop"="False"
"Grid"="False"

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]
"CurrentSkinPath"="$skin"
"CurrentSkinFile"="Skin.ini"
"DefaultSkinPath"="$builtin"
"DefaultSkinFile"="Rdx6g.ini"
REG
}

# start_lentix WHEN: starts the program and sets window once its window is shown.
start_lentix() {
    harness_spawn "$lentix" 2>>"$HARNESS_DIR/lentix.log"
    lentix_pid=$HARNESS_LAST_PID
    harness_wait 15 shown_or_ended || harness_fail "$1: no window appeared"
    alive || harness_fail "$1: the program ended: $(tail -n 3 "$HARNESS_DIR/lentix.log")"
    harness_find_window ':: Lentix ::'
    window=$HARNESS_WINDOW
}

alive() { kill -0 "$lentix_pid" 2>/dev/null; }

shown_or_ended() { harness_has_window ':: Lentix ::' || ! alive; }

# Points away from every element, where x + y is even (cut out) and odd (kept).
cut_points=("500 400" "501 401" "777 555" "1000 700")
kept_points=("501 400" "500 401" "778 555" "999 700")

# huge_shape_shows: the screen shows the root at every cut point and the grey at every kept one.
huge_shape_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    local p
    for p in "${cut_points[@]}"; do
        [[ $(harness_pixel "$HARNESS_DIR/shot.png" $p) == $(harness_pixel "$HARNESS_DIR/background.png" $p) ]] || return 1
    done
    for p in "${kept_points[@]}"; do
        [[ $(harness_pixel "$HARNESS_DIR/shot.png" $p) == "80 90 100" ]] || return 1
    done
}

shape_shown_or_ended() { ! alive || huge_shape_shows; }

expect_huge_shape() {
    harness_wait 30 shape_shown_or_ended || {
        harness_keep_shot "$HARNESS_DIR/shot.png" huge-shape
        harness_fail "$1: the window does not show the root through its transparent pixels"
    }
    alive || harness_fail "$1: the program ended: $(tail -n 3 "$HARNESS_DIR/lentix.log")"
    harness_keep_shot "$HARNESS_DIR/shot.png" huge-shape
    harness_has_window ':: Lentix [ Error Message ] ::' && harness_fail "$1: an error box is shown"
    true
}

# stop_lentix: ends the program as the desktop does; it saves its settings first.
stop_lentix() {
    kill -TERM "$lentix_pid"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: after SIGTERM the program exited with status $status"
    grep -qxF "\"CurrentSkinPath\"=\"$skin\"" "$settings" && grep -qxF '"CurrentSkinFile"="Skin.ini"' "$settings" ||
        harness_fail "$1: the settings saved do not name the huge skin:
$(cat "$settings")"
}

# At start.
make_skin_huge
write_settings
start_lentix "at start"
expect_huge_shape "at start"
stop_lentix "at start"

# At Refresh Display: the program starts on the skin as built in, then its files change.
cp "$builtin"/* "$skin"
mv "$skin/Rdx6g.ini" "$skin/Skin.ini"
write_settings
start_lentix "before Refresh Display"
read -r _ _ w h < <(harness_geometry "$window")
[[ "$w $h" == "300 154" ]] || harness_fail "the skin as built in gives a window of $w x $h"
make_skin_huge
read -r mx my mw mh _ < <(harness_ini "$skin/Skin.ini" General Move | tr ',' ' ')
xdotool mousemove $((mx + mw / 2)) $((my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
harness_find_popup "$lentix_pid"
xdotool key r
xdotool mousemove 1000 700
expect_huge_shape "at Refresh Display"
stop_lentix "at Refresh Display"

echo "PASS: huge shape (two million rectangles at start and at Refresh Display, settings saved)"
