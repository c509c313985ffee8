#!/usr/bin/env bash
# Broken skins in lentix.exe under Wine: when the current and the default skin both fail, the
# built-in skin is shown and stored as the current one at exit; when the built-in skin fails
# too, the program ends after the fatal message with status 1, and when the program's Skins
# folder is gone that message says so (read from the box by tesseract). The error boxes are
# found by their title and closed with Enter after a click on them.
#
# usage: skin_fallback_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: skin_fallback_test.sh path/to/lentix.exe}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix

# A program folder of its own, whose built-in skin the test may break.
program_dir=$HARNESS_DIR/program
built_in=$program_dir/Skins/Rdx6g
mkdir -p "$program_dir/Skins"
cp "$lentix" "$program_dir/lentix.exe"
cp -r "$(dirname "$lentix")/Skins/Rdx6g" "$built_in"
sizeless=$HARNESS_DIR/Sizeless
cp -r "$built_in" "$sizeless"
without_size() { sed -i 's/^NormalSize=[^\r]*/NormalSize=0,0/' "$1/Rdx6g.ini"; }
without_size "$sizeless"

key='HKCU\Software\Orvek Software\Lentix'
store() { wine reg add "$key${3:+\\$3}" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1 || harness_fail "cannot store $1"; }
store ProgramPath "$(wine_path "$program_dir")"
store CurrentSkinPath "$(wine_path "$sizeless")" Skins
store CurrentSkinFile Rdx6g.ini Skins
store DefaultSkinPath "$(wine_path "$HARNESS_DIR/Gone")" Skins
store DefaultSkinFile Rdx6g.ini Skins

stored() { wine reg query "$key\\Skins" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

expect_stored() {
    [[ $(stored "$1") == "$2" ]] || harness_fail "$1 is '$(stored "$1")' in the registry, not '$2'"
}

error_title=':: Lentix [ Error Message ] ::'
box=none

other_box() { harness_windows_titled "$error_title" | grep -vx "$box"; }

# close_boxes N: N error boxes come one after the other; each is closed with OK.
close_boxes() {
    local i x y w h
    for ((i = 1; i <= $1; i++)); do
        harness_wait 20 other_box >/dev/null || harness_fail "error box $i of $1 did not appear"
        box=$(other_box | head -n1)
        read -r x y w h < <(harness_geometry "$box")
        xdotool mousemove --sync $((x + w / 2)) $((y + h / 3)) click 1
        xdotool key Return
    done
}

# wait_end STATUS: the program ends with STATUS.
wait_end() {
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == $1)) || harness_fail "the program ended with status $status, not $1"
}

main_title=':: Lentix ::'

# The current skin has no window size and the default skin is gone: the built-in skin shows.
harness_spawn wine "$program_dir/lentix.exe"
lentix_pid=$HARNESS_LAST_PID
close_boxes 2
harness_find_window "$main_title"
read -r _ _ w h < <(harness_geometry "$HARNESS_WINDOW")
[[ "$w $h" == "300 154" ]] || harness_fail "the main window is $w x $h, not the built-in skin's 300 x 154"
harness_lacks_window "$error_title" || harness_fail "an error box is still shown"
# The Exit button, at the built-in skin's place for it.
read -r ex ey ew eh _ < <(awk -F'[=,]' '/^Exit=/ { print $2, $3, $4, $5 }' "$built_in/Rdx6g.ini")
read -r mx my _ _ < <(harness_geometry "$HARNESS_WINDOW")
sleep 0.6  # no double-click with the click on the last box
xdotool mousemove --sync $((mx + ex + ew / 2)) $((my + ey + eh / 2)) click 1
wait_end 0
expect_stored CurrentSkinPath "$(wine_path "$built_in")"
expect_stored DefaultSkinPath "$(wine_path "$HARNESS_DIR/Gone")"

# The built-in skin is broken too: the fatal message, and the end with status 1.
without_size "$built_in"
store CurrentSkinPath "$(wine_path "$sizeless")" Skins
box=none
harness_spawn wine "$program_dir/lentix.exe"
lentix_pid=$HARNESS_LAST_PID
close_boxes 4
wait_end 1

# Unpacked without its Skins folder: the fatal message says what to do.
rm -r "$program_dir/Skins"
store CurrentSkinPath "$(wine_path "$sizeless")" Skins
box=none
harness_spawn wine "$program_dir/lentix.exe"
lentix_pid=$HARNESS_LAST_PID
close_boxes 3
harness_wait 20 other_box >/dev/null || harness_fail "the fatal box did not appear"
box=$(other_box | head -n1)
read -r x y w h < <(harness_geometry "$box")
# Read at twice its size, which tesseract reads best, as one line of words.
fatal_text() {
    harness_screenshot "$HARNESS_DIR/fatal.png"
    convert "$HARNESS_DIR/fatal.png" -crop "${w}x$h+$x+$y" +repage -resize 200% "$HARNESS_DIR/fatal-box.png"
    tesseract "$HARNESS_DIR/fatal-box.png" - 2>/dev/null | tr '\n' ' '
}
tells_of_skins() { fatal_text | grep -qF "The Skins folder beside lentix.exe is missing"; }
harness_wait 20 tells_of_skins || harness_fail "the fatal box does not tell of the missing Skins folder: $(fatal_text)"
xdotool mousemove --sync $((x + w / 2)) $((y + h / 3)) click 1
xdotool key Return
wait_end 1

echo "PASS: skin fallback under Wine (the built-in skin after a broken current and default skin, stored as current; the fatal end with status 1, the missing Skins folder told)"
