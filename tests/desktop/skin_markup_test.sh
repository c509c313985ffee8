#!/usr/bin/env bash
# A skin's tooltip written as markup on the real desktop. The skin is the built-in one with
# the Exit button's tooltip `<img src="FIFO">`, naming a FIFO that nothing writes to: shown
# as rich text, the tip would open it and wait for ever, deaf to SIGTERM. Hovering the
# button shows the tip as its characters, the program goes on following the pointer, and
# SIGTERM ends it.
#
# usage: skin_markup_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: skin_markup_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
builtin=$program_dir/Skins/Rdx6g
[[ -f $builtin/Rdx6g.ini ]] || harness_fail "the built-in skin is not next to the program: $builtin"

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"

fifo=$HARNESS_DIR/fifo
mkfifo "$fifo"
skin=$HARNESS_DIR/skin
cp -r "$builtin" "$skin"
sed -i "s|^Exit=\\(\\([^,]*,\\)\\{6\\}\\).*|Exit=\\1<img src=\"$fifo\">|" "$skin/Rdx6g.ini"
[[ $(harness_ini "$skin/Rdx6g.ini" General Exit) == *",<img src=\"$fifo\">" ]] ||
    harness_fail "could not write the Exit tooltip: $(harness_ini "$skin/Rdx6g.ini" General Exit)"
read -r ex ey ew eh _ < <(harness_ini "$skin/Rdx6g.ini" General Exit | tr ',' ' ')
read -r cx cy cw ch _ < <(harness_ini "$skin/Rdx6g.ini" General Color | tr ',' ' ')

# The program starts with that skin, as if the user had chosen it.
harness_store_skin "$program_dir" "$skin" Rdx6g.ini

xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
# A program stuck in the FIFO ignores the harness's SIGTERM; a failing test ends it at once.
ended() { [[ ! -e /proc/$lentix_pid || $(cut -d' ' -f3 "/proc/$lentix_pid/stat") == Z ]]; }
fail() {
    kill -KILL "$lentix_pid" 2>/dev/null || true
    harness_fail "$@"
}
harness_find_window ':: Lentix ::'
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")

# The tip: a window of the program's own above everything, while the pointer rests on Exit.
xdotool mousemove $((wx + ex + ew / 2)) $((wy + ey + eh / 2))
harness_wait 10 harness_popup_of "$lentix_pid" >/dev/null || fail "no tooltip appeared over the Exit button"
tip=$(harness_popup_of "$lentix_pid")
read -r tx ty tw th < <(harness_geometry "$tip")
harness_screenshot "$HARNESS_DIR/tip.png"
convert "$HARNESS_DIR/tip.png" -crop "$((tw + 20))x$((th + 20))+$((tx - 10))+$((ty - 10))" +repage "$HARNESS_DIR/tip-crop.png"
harness_keep_shot "$HARNESS_DIR/tip-crop.png" markup-tooltip
# The characters of `<img src="...">` on one line, far wider than the picture of nothing a
# rich text would show.
((tw > 8 * ${#fifo})) || fail "the tooltip is ${tw}x$th, too narrow for the text '<img src=\"$fifo\">'"

# swatch_shows X Y: the colour swatch shows the background's colour at (X, Y).
swatch_shows() {
    harness_screenshot "$HARNESS_DIR/shot.png"
    [[ $(harness_pixel "$HARNESS_DIR/shot.png" $((wx + cx + cw / 2)) $((wy + cy + ch / 2))) == \
        $(harness_pixel "$HARNESS_DIR/background.png" "$1" "$2") ]]
}
for at in "600 400" "300 500"; do
    xdotool mousemove $at
    harness_wait 5 swatch_shows $at || fail "after the tooltip the swatch does not follow the pointer to ($at)"
done

kill -TERM "$lentix_pid"
harness_wait 10 ended || fail "the program did not end on SIGTERM"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"
echo "PASS: a skin's tooltip written as markup shows as text; the program goes on and ends on SIGTERM"
