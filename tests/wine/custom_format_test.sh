#!/usr/bin/env bash
# lentix.exe under Wine: a notation stored in the registry (OKLCH) is what a click on the
# swatch copies; the menu's Custom... opens the template box of the system's own controls,
# whose field takes a template typed with xdotool and whose line under it, read through the
# probe program, shows what the swatch's colour would be copied as, or which part of a bad
# template is wrong; after OK the swatch copies the template's text, and a bad one is refused
# in the error box and leaves the format as it was.
#
# usage: custom_format_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe path/to/lentix_window_probe.exe
set -euo pipefail

usage="usage: custom_format_test.sh path/to/lentix.exe path/to/lentix_clipboard_probe.exe path/to/lentix_window_probe.exe"
lentix=${1:?$usage}
clipboard_probe=${2:?$usage}
window_probe=${3:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
key='HKCU\Software\Orvek Software\Lentix'
template_box='Custom Colour Format'
error_title=':: Lentix [ Error Message ] ::'

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix
convert -size 1024x768 xc:'#FF0000' "$HARNESS_DIR/red.png"
harness_set_background "$HARNESS_DIR/red.png"
# Away from Wine's notification area at the top-left corner; 15 twips to the pixel.
wx=300 wy=200
for value in "LastCoordX $((wx * 15))" "LastCoordY $((wy * 15))" "CopyFormat oklch(L% C H)"; do
    read -r name data <<<"$value"
    wine reg add "$key" /v "$name" /t REG_SZ /d "$data" /f >/dev/null 2>&1 || harness_fail "cannot store $name in the registry"
done

xdotool mousemove 700 500
harness_spawn wine "$lentix"
harness_find_window ':: Lentix ::'
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
read -r mx my _ < <(harness_ini "$ini" General Move | tr ',' ' ')
swatch_x=$((wx + sx + sw / 2)) swatch_y=$((wy + sy + sh / 2))
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" "$swatch_x" "$swatch_y") == "$1" ]]
}
harness_wait 20 swatch_shows "255 0 0" || harness_fail "the swatch does not show the red under the pointer"

clipboard_is() { [[ $(wine "$clipboard_probe") == "$1" ]]; }
# copies_as TEXT: a click on the swatch puts TEXT on the clipboard.
copies_as() {
    xdotool mousemove --sync "$swatch_x" "$swatch_y" click 1
    harness_wait 20 clipboard_is "$1" || harness_fail "the clipboard holds '$(wine "$clipboard_probe" 2>&1)', not '$1'"
}
copies_as 'oklch(62.8% 0.258 29.23)'

# box_shows TITLE LINE: a shown window titled TITLE has a control whose text is LINE.
box_shows() { wine "$window_probe" "$1" text | tr -d '\r' | grep -qxF "$2"; }
box_shown() { [[ -n $(wine "$window_probe" "$1") ]]; }
box_gone() { ! box_shown "$1"; }

# menu_open: a viewable top-level X window of the program's bears no title: its popup menu.
menu_open() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"lentix.exe"'* ]] || continue
        [[ $(xprop -id "$w" WM_NAME 2>/dev/null) == *'":: Lentix ::"'* ]] && continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# ask_template OFFERED TEXT: Custom..., the last item of Colour Format (its access key F),
# opens the box offering OFFERED, selected, which TEXT typed replaces.
ask_template() {
    xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
    harness_wait 10 menu_open || harness_fail "no menu opened on a right click on Move"
    xdotool key f Up Return
    harness_wait 20 box_shown "$template_box" || harness_fail "Custom... opened no box titled '$template_box'"
    harness_wait 10 box_shows "$template_box" "$1" ||
        harness_fail "the box offers '$(wine "$window_probe" "$template_box" text)', not '$1'"
    xdotool type --delay 30 "$2"
}

ask_template 'rgb({r} {g} {b})' '{HEX} {okH} {name}'
harness_wait 10 box_shows "$template_box" 'FF0000 29.23 red' ||
    harness_fail "the box's preview is not 'FF0000 29.23 red': $(wine "$window_probe" "$template_box" text)"
harness_screenshot "$HARNESS_DIR/box.png"
harness_keep_shot "$HARNESS_DIR/box.png" wine_custom_format_box
xdotool key Return
harness_wait 20 box_gone "$template_box" || harness_fail "OK did not close the box"
copies_as 'FF0000 29.23 red'

# A bad template: the line under the field says why as it is typed, OK is refused in the
# error box, and the format stays.
ask_template '{HEX} {okH} {name}' 'rgb({r}, {x})'
harness_wait 10 box_shows "$template_box" '{x} at character 10 is no field.' ||
    harness_fail "the box does not name the bad field: $(wine "$window_probe" "$template_box" text)"
xdotool key Return
harness_wait 20 box_shows "$error_title" 'The custom format was not taken. {x} at character 10 is no field.' ||
    harness_fail "no error box names the bad field: $(wine "$window_probe" "$error_title" text)"
wine "$window_probe" "$error_title" press OK >/dev/null
harness_wait 20 box_gone "$error_title" || harness_fail "OK did not close the error box"
copies_as 'FF0000 29.23 red'
# A preview without a space, longer than the box is wide, is shortened in its middle.
ask_template '{HEX} {okH} {name}' "$(printf '{HEX}%.0s' {1..30})"
harness_wait 10 box_shows "$template_box" 'FF0000FF0000FF0000FF0000FF0000FF0000FF00…000FF0000FF0000FF0000FF0000FF0000FF0000' ||
    harness_fail "the long preview is not shortened: $(wine "$window_probe" "$template_box" text)"
xdotool key Escape
harness_wait 20 box_gone "$template_box" || harness_fail "Escape did not close the box"
copies_as 'FF0000 29.23 red'
echo "PASS: the notations and the custom format under Wine (OKLCH from the registry, the template box of EDIT and STATIC controls, its preview, a bad template refused)"
