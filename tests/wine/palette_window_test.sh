#!/usr/bin/env bash
# lentix.exe under Wine: Palettes... opens the Palette window of the system's controls; Add
# Colour (Alt+A) writes the colour the main window shows to Lentix.gpl under %APPDATA%, whose
# swatch the owner-drawn list shows; Export... (Alt+E) writes the palette as CSS through the
# system's save dialog. With HARNESS_SHOTS set, the window is kept there.
#
# usage: palette_window_test.sh path/to/lentix.exe
set -euo pipefail

lentix=${1:?usage: palette_window_test.sh path/to/lentix.exe}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
harness_known_picture "$HARNESS_DIR/pattern.png"
harness_set_background "$HARNESS_DIR/pattern.png"
# Away from Wine's notification area at the top-left corner; 15 twips to the pixel.
wx=300 wy=200
for value in "LastCoordX $((wx * 15))" "LastCoordY $((wy * 15))"; do
    read -r name data <<<"$value"
    wine reg add "$key" /v "$name" /t REG_SZ /d "$data" /f >/dev/null 2>&1 || harness_fail "cannot store $name in the registry"
done

# The known picture's pixel (700, 500) is (188, 244, 152).
xdotool mousemove 700 500
harness_spawn wine "$lentix"
harness_find_window ':: Lentix ::'
read -r sx sy sw sh _ < <(ini_fields General Color)
read_colour() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    (($(harness_count "$HARNESS_DIR/shot.png" "${sw}x${sh}+$((wx + sx))+$((wy + sy))" 'r == 188 && g == 244 && b == 152') > 0))
}
harness_wait 20 read_colour || harness_fail "the swatch does not show the colour under the pointer"

# Palettes... is above About... in the menu; Up from no item goes to Exit first.
read -r mx my _ < <(ini_fields General Move)
xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
menu_open() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"lentix.exe"'* ]] || continue
        [[ $(xprop -id "$w" WM_NAME 2>/dev/null) == *'":: Lentix ::"'* ]] && continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}
harness_wait 10 menu_open || harness_fail "no menu opened on a right click on the Move button"
xdotool key Up Up Up Return
harness_find_window 'Palettes'
panel=$HARNESS_WINDOW
xdotool windowfocus --sync "$panel" 2>/dev/null || true

gpl_of() { find "$WINEPREFIX/drive_c/users" -path '*/Lentix/Palettes/Lentix.gpl' 2>/dev/null | head -1; }
added() {
    local f
    f=$(gpl_of)
    [[ -n $f ]] && grep -Eq '^ *188 +244 +152' "$f"
}
harness_wait 10 harness_has_window 'Palettes' || harness_fail "the Palette window went away"
xdotool key alt+a
harness_wait 10 added || harness_fail "Add Colour wrote no #BCF498 to Lentix.gpl: $(cat "$(gpl_of)" 2>&1)"
read -r px py pw ph < <(harness_geometry "$panel")
swatch_shown() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    (($(harness_count "$HARNESS_DIR/shot.png" "${pw}x${ph}+${px}+${py}" 'r == 188 && g == 244 && b == 152') >= 100))
}
harness_wait 10 swatch_shown || harness_fail "the Palette window shows no swatch of #BCF498"
harness_keep_shot "$HARNESS_DIR/shot.png" wine_palette_window

css=$HARNESS_DIR/exported.css
xdotool key alt+e
harness_find_window 'Export Palette'
xdotool windowfocus --sync "$HARNESS_WINDOW" 2>/dev/null || true
xdotool type --delay 20 "$(wine_path "$css")"
xdotool key Return
harness_wait 20 grep -q -- '#bcf498' "$css" || harness_fail "Export... wrote no CSS to $css: $(cat "$css" 2>&1)"
echo "PASS: the Palette window under Wine (Add Colour, its swatch, Export... as CSS)"
