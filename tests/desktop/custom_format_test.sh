#!/usr/bin/env bash
# The notations and the custom format on the real program. OKLCH, chosen in the Colour Format
# submenu from the keyboard, is what a click on the swatch puts on the CLIPBOARD selection
# (read with xclip). "Custom..." opens the template box: the text typed into its field with
# xdotool shows its preview of the swatch's colour under it, read from the X selection a
# triple click makes, and after OK it is what the swatch copies. A bad template is refused in
# the error box, which names the wrong part, and the format stays. The end by SIGTERM keeps
# the format and the template in the settings file. With HARNESS_SHOTS set, the submenu and
# the box are kept as pictures. The program runs in a German locale, whose numbers have a
# decimal comma: Qt sets the C library's locale from the desktop's, and the copied numbers
# keep their points, as CSS and code want them.
#
# usage: custom_format_test.sh path/to/lentix path/to/lentix_selection_text
set -euo pipefail

lentix=${1:?usage: custom_format_test.sh path/to/lentix path/to/lentix_selection_text}
selection_text=${2:?usage: custom_format_test.sh path/to/lentix path/to/lentix_selection_text}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/error_box.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
box=none

harness_init
mkdir "$HARNESS_DIR/locale"
localedef -i de_DE -f UTF-8 "$HARNESS_DIR/locale/de_DE.UTF-8" >/dev/null 2>&1 ||
    harness_fail "cannot make the de_DE.UTF-8 locale with localedef (package: locales)"
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#FF0000' "$HARNESS_DIR/red.png"
harness_set_background "$HARNESS_DIR/red.png"

xdotool mousemove 600 400
harness_spawn env LOCPATH="$HARNESS_DIR/locale" LC_ALL=de_DE.UTF-8 "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
read -r wx wy _ _ < <(harness_geometry "$HARNESS_WINDOW")
read -r sx sy sw sh _ < <(harness_ini "$ini" General Color | tr ',' ' ')
read -r mx my _ < <(harness_ini "$ini" General Move | tr ',' ' ')
swatch_x=$((wx + sx + sw / 2)) swatch_y=$((wy + sy + sh / 2))
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" "$swatch_x" "$swatch_y") == "$1" ]]
}
harness_wait 10 swatch_shows "255 0 0" || harness_fail "the swatch does not show the red under the pointer"

clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
# copies_as TEXT: a click on the swatch puts TEXT on the clipboard.
copies_as() {
    printf 'other' | xclip -selection clipboard
    harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
    xdotool mousemove --sync "$swatch_x" "$swatch_y" click 1
    harness_wait 10 clipboard_is "$1" ||
        harness_fail "the swatch copied '$(xclip -o -selection clipboard 2>&1)', not '$1'"
}
# open_formats: the menu from the Move button, its Colour Format submenu opened from the
# keyboard on its first item.
open_formats() {
    xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
    harness_find_popup "$lentix_pid"
    xdotool key Down Down Down Down Right
}
template_box='Custom Colour Format'

# OKLCH is the twelfth format, after the hex, the channels' and the HSL group.
open_formats
sleep 0.5  # the submenu's opening has no state of its own to wait for; the picture is only looked at
harness_screenshot "$HARNESS_DIR/formats.png"
harness_keep_shot "$HARNESS_DIR/formats.png" custom_format_submenu
xdotool key Down Down Down Down Down Down Down Down Down Down Down Return
copies_as 'oklch(62.8% 0.258 29.23)'

# preview_says TEXT: the line under the field of the box in $template says TEXT: the first
# dark pixel below the field, triple-clicked, selects it.
preview_says() {
    local x y w h fy px py
    read -r x y w h < <(harness_geometry "$template")
    harness_screenshot "$HARNESS_DIR/box.png"
    # The field is the white band across the box; the preview is the next text below it.
    fy=$(harness_pixels "$HARNESS_DIR/box.png" "1x$h+$((x + w / 2))+$y" |
        awk '$3 + $4 + $5 >= 760 { last = $2 } END { print last }')
    [[ -n $fy ]] || harness_fail "the template box shows no field"
    read -r px py < <(harness_pixels "$HARNESS_DIR/box.png" "$((w - 40))x$((h - fy - 4))+$((x + 20))+$((y + fy + 4))" |
        awk '$3 + $4 + $5 < 200 { print $1, $2; exit }')
    [[ -n ${px:-} ]] || harness_fail "the template box shows no preview"
    xdotool mousemove --sync $((x + 20 + px)) $((y + fy + 4 + py)) click --repeat 3 --delay 80 1
    harness_wait 5 selection_is "$1" || harness_fail "the preview says '$("$selection_text" || true)', not '$1'"
}

# ask_template TEXT: Custom... opens the box, whose field takes TEXT typed over the text it
# offers (selected as it opens).
ask_template() {
    open_formats
    xdotool key Up Return
    harness_find_window "$template_box"
    template=$HARNESS_WINDOW
    harness_wait 5 harness_has_keyboard "$template" || harness_fail "the template box does not have the keyboard"
    xdotool type --delay 30 "$1"
}

ask_template '{HEX} {okH} {name}'
preview_says 'FF0000 29.23 red'
harness_screenshot "$HARNESS_DIR/template.png"
harness_keep_shot "$HARNESS_DIR/template.png" custom_format_box
xdotool windowfocus --sync "$template" key Return
harness_wait_gone "$template_box"
copies_as 'FF0000 29.23 red'

# A bad template: the box says why as it is typed, OK is refused in the error box, and the
# format stays.
ask_template 'rgb({r}, {x})'
preview_says '{x} at character 10 is no field.'
xdotool windowfocus --sync "$template" key Return
expect_box 'The custom format was not taken. {x} at character 10 is no field.'
harness_wait_gone "$error_title"
copies_as 'FF0000 29.23 red'

# A preview without a space, longer than the box is wide, is shortened in its middle and the
# box stays on the screen.
ask_template "$(printf '{HEX}%.0s' {1..30})"
preview_says 'FF0000FF0000FF0000FF0000FF0000FF0000FF00…000FF0000FF0000FF0000FF0000FF0000FF0000'
read -r _ _ bw _ < <(harness_geometry "$template")
((bw < 1024)) || harness_fail "a long preview widened the template box to $bw pixels, past the screen"
xdotool windowfocus --sync "$template" key Escape
harness_wait_gone "$template_box"
copies_as 'FF0000 29.23 red'

settings=$XDG_CONFIG_HOME/lentix/settings.reg
kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "after SIGTERM the program exited with status $status"
for value in '"CopyFormat"="Custom..."' '"CopyTemplate"="{HEX} {okH} {name}"'; do
    grep -qxF "$value" "$settings" || harness_fail "$value is not in the settings file:
$(cat "$settings")"
done
echo "PASS: the notations and the custom format (OKLCH copied, the template typed with its preview, a bad one refused, the settings)"
