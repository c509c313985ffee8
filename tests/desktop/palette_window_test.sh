#!/usr/bin/env bash
# The Palette window on the real desktop. Ctrl+Alt+A adds the colour under the pointer to
# Lentix.gpl in the palettes' folder, the window never opened; Palettes... opens the window
# of Qt's widgets with the colour's swatch; F2 renames the colour through the text box, a
# second colour added by the hotkey is moved up with Ctrl+Up; Export... writes the palette
# as CSS through the save dialog, and Import... reads a .gpl file into a palette of its own.
# With HARNESS_SHOTS set, the window is kept there.
#
# usage: palette_window_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: palette_window_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_known_picture "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"
export XDG_DATA_HOME=$HARNESS_DIR/home/.local/share
palettes=$XDG_DATA_HOME/lentix/palettes
lentix_gpl=$palettes/Lentix.gpl

settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Orvek Software\Lentix]
"LastCoordX"="1500"
"LastCoordY"="1500"
REG

# The known picture's pixel (600, 400) is (88, 144, 152), (700, 400) is (188, 144, 152).
xdotool mousemove --sync 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")

# "R G B NAME" of each colour of a .gpl file, in order.
colours_of() { awk '/^ *[0-9]+ +[0-9]+ +[0-9]+/ { $1 = $1; print }' "$1"; }
holds() { [[ -f $1 && $(colours_of "$1" | tr '\n' ';') == "$2" ]]; }

hotkey_adds() { xdotool key ctrl+alt+a && harness_wait 2 holds "$lentix_gpl" "$1"; }
harness_wait 10 hotkey_adds '88 144 152;' ||
    harness_fail "Ctrl+Alt+A did not add #589098 to $lentix_gpl: $(cat "$lentix_gpl" 2>&1)"

# Palettes... is above About... in the menu; Up from no item goes to Exit first.
read -r mx my _ < <(ini_fields General Move)
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
harness_find_popup "$lentix_pid"
xdotool key Up Up Up Return
harness_find_window 'Palettes'
panel=$HARNESS_WINDOW
harness_wait 10 harness_has_keyboard "$panel" || xdotool windowfocus --sync "$panel"
read -r px py pw ph < <(harness_geometry "$panel")
swatch_shown() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    (($(harness_count "$HARNESS_DIR/shot.png" "${pw}x${ph}+${px}+${py}" 'r == 88 && g == 144 && b == 152') >= 100))
}
harness_wait 10 swatch_shown || { harness_keep_shot "$HARNESS_DIR/shot.png" palette_window_failed; harness_fail "the Palette window shows no swatch of #589098"; }
harness_keep_shot "$HARNESS_DIR/shot.png" palette_window

# Tab until the Rename Colour box opens on F2; at most the window's controls.
for _ in 1 2 3 4 5 6; do
    xdotool key Tab
    xdotool key F2
    if harness_wait 1 harness_has_window 'Rename Colour'; then break; fi
done
harness_has_window 'Rename Colour' || harness_fail "F2 opened no Rename Colour box in the colours' list"
xdotool key ctrl+a type --delay 20 'Sea'
xdotool key Return
harness_wait_gone 'Rename Colour'
harness_wait 10 holds "$lentix_gpl" '88 144 152 Sea;' || harness_fail "the colour was not renamed Sea: $(cat "$lentix_gpl")"

# A second colour, added with the window open, then moved above the first.
xdotool mousemove --sync 700 400
harness_wait 10 hotkey_adds '88 144 152 Sea;188 144 152;' ||
    harness_fail "Ctrl+Alt+A did not add #BC9098: $(cat "$lentix_gpl")"
xdotool windowfocus --sync "$panel" || true
moved_up() { xdotool key ctrl+Up && harness_wait 2 holds "$lentix_gpl" '188 144 152;88 144 152 Sea;'; }
harness_wait 10 moved_up || harness_fail "Ctrl+Up did not move the second colour first: $(cat "$lentix_gpl")"

# Export... as CSS, by the extension typed.
css=$HARNESS_DIR/exported.css
xdotool key alt+e
harness_find_window 'Export Palette'
harness_wait 10 harness_has_keyboard "$HARNESS_WINDOW" || xdotool windowfocus --sync "$HARNESS_WINDOW"
xdotool key ctrl+a type --delay 20 "$css"
xdotool key Return
exported() { grep -q -- '--sea: #589098;' "$css" && grep -q -- '#bc9098' "$css"; }
harness_wait 10 exported || harness_fail "Export... wrote no CSS of the palette to $css: $(cat "$css" 2>&1)"
harness_wait_gone 'Export Palette'

# Import... of a GIMP palette: a palette of its own, in the palettes' folder.
printf 'GIMP Palette\nName: Brought In\n#\n 10  20  30\tNight\n' >"$HARNESS_DIR/brought.gpl"
xdotool windowfocus --sync "$panel" || true
xdotool key alt+i
harness_find_window 'Import Palette'
harness_wait 10 harness_has_keyboard "$HARNESS_WINDOW" || xdotool windowfocus --sync "$HARNESS_WINDOW"
xdotool key ctrl+a type --delay 20 "$HARNESS_DIR/brought.gpl"
xdotool key Return
harness_wait 10 holds "$palettes/Brought In.gpl" '10 20 30 Night;' ||
    harness_fail "Import... made no palette of brought.gpl: $(ls -A "$palettes")"
harness_screenshot "$HARNESS_DIR/shot.png"
harness_keep_shot "$HARNESS_DIR/shot.png" palette_window_imported
echo "PASS: the Palette window (the hotkey's colours, rename, Ctrl+Up, CSS export, .gpl import)"
