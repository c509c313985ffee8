#!/usr/bin/env bash
# Skins that cannot be shown, on the real desktop: a stored skin whose window has no size is
# reported in the error box, and the default skin's window is shown instead; when the current
# and the default skin are both broken, the built-in skin is shown and becomes the current
# one, so the next start shows no message; when the built-in skin is broken too, the program
# ends after the fatal message with status 1. The boxes' texts are read from the X selection
# that a triple click in the text makes.
#
# usage: skin_fallback_test.sh path/to/lentix path/to/lentix_selection_text
set -euo pipefail

lentix=${1:?usage: skin_fallback_test.sh path/to/lentix path/to/lentix_selection_text}
selection_text=${2:?usage: skin_fallback_test.sh path/to/lentix path/to/lentix_selection_text}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/error_box.sh"

harness_init
harness_start_x 1024x768x24
harness_start_wm

# A program folder of its own, whose built-in skin the test may break.
program_dir=$HARNESS_DIR/program
built_in=$program_dir/Skins/Rdx6g
mkdir -p "$program_dir/Skins"
cp "$lentix" "$program_dir/lentix"
cp -r "$(dirname "$lentix")/Skins/Rdx6g" "$built_in"
sizeless=$HARNESS_DIR/Sizeless
gone=$HARNESS_DIR/Gone
cp -r "$built_in" "$sizeless"

# without_size FOLDER: its skin's window gets no size.
without_size() { sed -i 's/^NormalSize=[^\r]*/NormalSize=0,0/' "$1/Rdx6g.ini"; }
without_size "$sizeless"

settings=$XDG_CONFIG_HOME/lentix/settings.reg

# store_skins CURRENT DEFAULT: the settings an earlier run left, with these skin folders.
store_skins() { harness_store_skin "$program_dir" "$1" Rdx6g.ini "$2" Rdx6g.ini; }

expect_stored() {
    grep -qxF "\"$1\"=\"$2\"" "$settings" || harness_fail "\"$1\" is not \"$2\" in the settings file:
$(cat "$settings")"
}

start_lentix() {
    harness_spawn "$program_dir/lentix"
    lentix_pid=$HARNESS_LAST_PID
    box=none
}

# stop_lentix STATUS: waits for the program to end, after SIGTERM unless it ends by itself.
stop_lentix() {
    local status=0
    (($1 == 0)) && kill -TERM "$lentix_pid"
    wait "$lentix_pid" || status=$?
    ((status == $1)) || harness_fail "the program ended with status $status, not $1"
}

bad_size() {
    echo "The skin file '$1/Rdx6g.ini' has a bad value for 'NormalSize' in [Window]: '0,0' (field 0 is a size below 1 pixel). Lentix will load the default skin."
}

# expect_main_window: the main window is shown at the built-in skin's size.
expect_main_window() {
    harness_find_window ':: Lentix ::'
    local x y w h
    read -r x y w h < <(harness_geometry "$HARNESS_WINDOW")
    [[ "$w $h" == "300 154" ]] || harness_fail "$1: the main window is $w x $h, not the built-in skin's 300 x 154"
    harness_lacks_window "$error_title" || harness_fail "$1: an error box is still shown"
}

# The current skin has no window size; the default is the built-in skin.
store_skins "$sizeless" "$built_in"
start_lentix
expect_box "$(bad_size "$sizeless")"
expect_main_window "a current skin without size"
harness_screenshot "$HARNESS_DIR/fallback.png"
harness_keep_shot "$HARNESS_DIR/fallback.png" skin_fallback_default
stop_lentix 0
expect_stored CurrentSkinPath "$built_in"

# The current and the default skin are broken: the built-in skin is shown and becomes current.
store_skins "$sizeless" "$gone"
start_lentix
expect_box "$(bad_size "$sizeless")"
expect_box "File '$gone/Rdx6g.ini' not found! Lentix will load the default skin."
expect_main_window "a broken default skin"
stop_lentix 0
expect_stored CurrentSkinPath "$built_in"
expect_stored DefaultSkinPath "$gone"
start_lentix
expect_main_window "the next start"
stop_lentix 0

# The current skin lacks its main picture and the default skin is gone, in settings that name
# no program folder (made by hand): the skins are tried all the same, each box stays until it
# is answered (the reading of its text takes longer than a box that closed by itself would
# stay), and then the built-in skin shows.
pictureless=$HARNESS_DIR/Pictureless
cp -r "$built_in" "$pictureless"
rm "$pictureless/$(harness_ini "$pictureless/Rdx6g.ini" "Image Files" Main)"
store_skins "$pictureless" "$gone"
sed -i '/^"ProgramPath"=/d' "$settings"
start_lentix
expect_box "Image file not found. Lentix will load the default skin."
expect_box "File '$gone/Rdx6g.ini' not found! Lentix will load the default skin."
expect_main_window "a current skin without its main picture"
stop_lentix 0

# The built-in skin is broken as well: the fatal message, and the end with status 1.
without_size "$built_in"
store_skins "$sizeless" "$gone"
start_lentix
expect_box "$(bad_size "$sizeless")"
expect_box "File '$gone/Rdx6g.ini' not found! Lentix will load the default skin."
expect_box "$(bad_size "$built_in")"
expect_box "Lentix can't load any of the skins properly. Lentix will exit! Please submit a valid skin."
stop_lentix 1
expect_stored CurrentSkinPath "$built_in"

echo "PASS: skin fallback (a window without size reported, the default skin shown; the built-in skin after a broken default, current at the next start; the fatal end with status 1)"
