#!/usr/bin/env bash
# The program's error boxes on the real desktop. A damaged settings file is told in one box at
# start, which names the file and where it was kept; after OK the window is at its first
# place and the damaged file is kept. A box that opens while the main window is kept on top
# (On top on, or the skin chooser open, which makes it topmost whatever On top says) is
# transient for the main window and stacked above it and the chooser, so that its text,
# where it overlaps the main window, can be read.
#
# usage: error_boxes_test.sh path/to/lentix path/to/lentix_selection_text
set -euo pipefail

lentix=${1:?usage: error_boxes_test.sh path/to/lentix path/to/lentix_selection_text}
selection_text=${2:?usage: error_boxes_test.sh path/to/lentix path/to/lentix_selection_text}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/error_box.sh"
# The program starts in a folder of the test's own, which the chooser shows first.
lentix=$(cd "$(dirname "$lentix")" && pwd -P)/$(basename "$lentix")
program_dir=$(dirname "$lentix")
builtin=$program_dir/Skins/Rdx6g
chooser=':: Lentix [ Change Skin ] ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm

settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"

start_lentix() {
    harness_spawn "$lentix" 2>"$HARNESS_DIR/stderr"
    lentix_pid=$HARNESS_LAST_PID
}

stop_lentix() {
    kill -TERM "$lentix_pid"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"
}

find_main() {
    harness_find_window ':: Lentix ::'
    main=$HARNESS_WINDOW
    read -r mainx mainy _ < <(harness_geometry "$main")
}

# A damaged settings file, with a place the program must not take from it.
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n"LastCoordX"="3000\n' >"$settings"
box=none
start_lentix
expect_box "The settings file '$settings' is damaged at line 4 (a string without its closing quote). Lentix kept it as '$settings.bad' and starts with its default settings."
find_main
[[ "$mainx $mainy" == "0 0" ]] || harness_fail "after a damaged settings file the window is at ($mainx, $mainy), not (0, 0)"
harness_lacks_window "$error_title" || harness_fail "a second box followed the damaged settings file's"
grep -q '^REGEDIT4' "$settings.bad" || harness_fail "the damaged settings file was not kept as $settings.bad"
grep -qF "Lentix: the settings file $settings is damaged at line 4" "$HARNESS_DIR/stderr" ||
    harness_fail "the standard error does not tell of the damaged file: $(cat "$HARNESS_DIR/stderr")"
stop_lentix

# A skin of the test's own, which it breaks while the program shows it.
work=$HARNESS_DIR/work
skin=$work/Breakable
mkdir -p "$work"
cp -r "$builtin" "$skin"
cat >"$settings" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]
"ProgramPath"="$program_dir"
"LastCoordX"="3000"
"LastCoordY"="1500"
"OnTop"="True"

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]
"CurrentSkinPath"="$skin"
"CurrentSkinFile"="Rdx6g.ini"
REG

# transient_for_main WHAT: the error box in $box is transient for the main window.
transient_for_main() {
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "window id # $(printf '0x%x' "$main")\$" ||
        harness_fail "$1: the box is not transient for the main window: $(xprop -id "$box" WM_TRANSIENT_FOR)"
}

# over_main: moves the box in $box so that its text lies over the main window; box_says then
# reads the text where it shows, which it can only when the box is stacked above.
over_main() {
    xdotool windowmove --sync "$box" "$((mainx + 20))" "$((mainy + 20))"
}

# file_selected: whether the chooser's file list (2610, 30, 2025 x 3240 twips) shows a name
# selected: the highlight's blue.
file_selected() {
    local bx by
    read -r bx by _ < <(harness_geometry "$dialog")
    harness_screenshot "$HARNESS_DIR/chooser.png"
    (($(harness_count "$HARNESS_DIR/chooser.png" "$((2025 / 15))x$((3240 / 15))+$((bx + 2610 / 15))+$((by + 30 / 15))" 'b > r + 80') >= 100))
}

cd "$work"
start_lentix
find_main

# On top on: Refresh Display after the skin's INI file went away.
mv "$skin/Rdx6g.ini" "$skin/Rdx6g.ini.away"
read -r mx my mw mh _ < <(harness_ini "$builtin/Rdx6g.ini" General Move | tr ',' ' ')
xdotool mousemove $((mainx + mx + mw / 2)) $((mainy + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
harness_find_popup "$lentix_pid"
xdotool key r
next_box "Refresh Display with On top on"
transient_for_main "On top on"
over_main
harness_screenshot "$HARNESS_DIR/on-top.png"
harness_keep_shot "$HARNESS_DIR/on-top.png" error_box_on_top
box_says "File '$skin/Rdx6g.ini' not found! Lentix will load the default skin."
mv "$skin/Rdx6g.ini.away" "$skin/Rdx6g.ini"

# On top off (the OnTop button), the chooser open: Change to a skin without a window size.
read -r ox oy ow oh _ < <(harness_ini "$builtin/Rdx6g.ini" General OnTop | tr ',' ' ')
xdotool mousemove $((mainx + ox + ow / 2)) $((mainy + oy + oh / 2)) click 1
harness_wait 10 bash -c "! xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    harness_fail "the OnTop button did not take the main window off the top"
sed -i 's/^NormalSize=[^\r]*/NormalSize=0,0/' "$skin/Rdx6g.ini"
xdotool mousemove $((mainx + mx + mw / 2)) $((mainy + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
harness_find_popup "$lentix_pid"
xdotool key c
harness_find_window "$chooser"
dialog=$HARNESS_WINDOW
harness_wait 10 harness_is_active "$dialog" || harness_fail "the chooser does not have the keyboard"
# From the drive box to the folder list, Breakable opened; to the file list, its INI file.
xdotool key Up Down Tab Down Return Tab Down
harness_wait 10 file_selected || harness_fail "the chooser's file list shows no selected file"
xdotool key alt+c
next_box "Change with the chooser open"
transient_for_main "the chooser open"
over_main
harness_screenshot "$HARNESS_DIR/chooser-open.png"
harness_keep_shot "$HARNESS_DIR/chooser-open.png" error_box_chooser_open
box_says "The skin file '$skin/Rdx6g.ini' has a bad value for 'NormalSize' in [Window]: '0,0' (field 0 is a size below 1 pixel). Lentix will load the default skin."
harness_wait_gone "$chooser"
stop_lentix

# A settings file damaged in a folder whose path is nearly as long as the system takes, and
# which has no space for the box to wrap at: named twice in one box, the path is shortened in
# its middle and the box, its OK button with it, stays on the screen.
deep=$HARNESS_DIR/deep
segment=$(printf 'a%.0s' {1..200})
while ((${#deep} < 3800)); do deep+=/$segment; done
export XDG_CONFIG_HOME=$deep
settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n"LastCoordX"="3000\n' >"$settings"
box=none
start_lentix
next_box "a damaged settings file in a deep folder"
read -r bx by bw bh < <(harness_geometry "$box")
read -r sw sh < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
harness_screenshot "$HARNESS_DIR/deep-box.png"
harness_keep_shot "$HARNESS_DIR/deep-box.png" error_box_long_path
((bx >= 0 && by >= 0 && bx + bw <= sw && by + bh <= sh)) ||
    harness_fail "the box of a path of ${#settings} characters is at $bx $by, $bw x $bh: it leaves the screen of $sw x $sh"
xdotool key Return
find_main
stop_lentix

echo "PASS: error boxes (a damaged settings file told once at start; boxes transient for the main window and above it with On top on and with the chooser open; a box naming a very long path on the screen)"
