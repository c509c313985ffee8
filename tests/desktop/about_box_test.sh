#!/usr/bin/env bash
# The popup menu and the about box on the real desktop. A right press on the Move button pops
# the menu up at the pointer with its items and three separators; its access key "a"
# opens the about box: a window in the desktop's frame, of the dialog's fixed size, in the
# taskbar with the program's icon, above other windows with the main window, holding the
# keyboard, and showing its texts, the skin's texts, its lines and its picture with the
# picture's opacity. While it is open a click on the main window does nothing and leaves the
# box in front; Escape closes it, and so does its OK button the next time; then the main
# window takes the mouse again.
#
# usage: about_box_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: about_box_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r mx my mw mh _ < <(harness_ini "$ini" General Move | tr ',' ' ')
read -r ex ey ew eh _ < <(harness_ini "$ini" General Exit | tr ',' ' ')
about=':: Lentix [ About ] ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"
xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
main=$HARNESS_WINDOW
read -r x0 y0 _ < <(harness_geometry "$main")

# open_menu: a right press and release on the Move button; sets menu to the menu's window.
open_menu() {
    xdotool mousemove $((x0 + mx + mw / 2)) $((y0 + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
    harness_find_popup "$lentix_pid"
    menu=$HARNESS_WINDOW
}

# choose_about: the open menu's "&About..." by its access key; sets box and its place bx by.
choose_about() {
    xdotool key a
    harness_find_window "$about"
    box=$HARNESS_WINDOW
    harness_wait 10 harness_is_active "$box" || harness_fail "the about box does not have the keyboard"
    read -r bx by _ < <(harness_geometry "$box")
}

# The menu: at the pointer, its rows of text and three separators across it (rows of mid
# grey, all but the border's width): Change Skin, Refresh Display; Copy Colour, Colour Format
# (Recent Colours, grey with nothing copied, has no dark text), Hold, Mark Picked Pixel, Pick
# Mode, Zoom, Copy View as Picture, Save View...; About; Exit.
open_menu
read -r kx ky kw kh < <(harness_geometry "$menu")
[[ "$kx $ky" == "$((x0 + mx + mw / 2)) $((y0 + my + mh / 2))" ]] ||
    harness_fail "the menu is at ($kx, $ky), not at the pointer"
harness_screenshot "$HARNESS_DIR/menu.png"
convert "$HARNESS_DIR/menu.png" -crop "$((kw + 20))x$((kh + 20))+$((kx - 10))+$((ky - 10))" +repage "$HARNESS_DIR/menu-crop.png"
harness_keep_shot "$HARNESS_DIR/menu-crop.png" menu
layout=$(harness_pixels "$HARNESS_DIR/menu.png" "${kw}x$kh+$kx+$ky" | awk -v w="$kw" -v h="$kh" '
    { l = 0.299 * $3 + 0.587 * $4 + 0.114 * $5; if (l < 110) dark[$2]++; else if (l < 230) mid[$2]++ }
    END {
        # A text row and its access key underline, a row or two below, are one item.
        for (y = 1; y < h - 1; y++) {
            if (mid[y] > w * 0.8) { out = out " -"; continue }
            if (dark[y] && y - last > 3) out = out " item"
            if (dark[y]) last = y
        }
        print substr(out, 2)
    }')
[[ $layout == "item item - item item item item item item item item item item item item item - item - item" ]] ||
    harness_fail "the menu reads '$layout', not two items, thirteen items, one item and one item between separators"

# The about box: the dialog's size inside the frame (4095 x 4680 twips at 15 twips a pixel),
# fixed, a taskbar button, above other windows as the main window is while it is open.
choose_about
read -r _ _ bw bh < <(harness_geometry "$box")
[[ "$bw $bh" == "273 312" ]] || harness_fail "the about box is ${bw}x$bh, not 273x312"
hints=$(xprop -id "$box" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 273 by 312"* && $hints == *"maximum size: 273 by 312"* ]] ||
    harness_fail "the about box can be resized: $hints"
state=$(xprop -id "$box" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_ABOVE* && $state != *SKIP_TASKBAR* ]] ||
    harness_fail "the about box is not an ordinary window kept above: $state"
[[ $(xprop -id "$main" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] ||
    harness_fail "the main window is not kept above while the about box is open"
[[ -z $(xprop -id "$box" WM_TRANSIENT_FOR | grep 'window id') ]] ||
    harness_fail "the about box is transient, which keeps it out of the taskbar"
icons=$(xprop -id "$box" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ $icons == "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ]] || harness_fail "the about box's icons are: $icons"

# What the box shows, at its places in twips: dark text in the labels, navy in the skin's
# field names, the grey dash-dot line across at 600 twips, broken by its gaps.
# area NAME LEFT TOP WIDTH HEIGHT (twips, in the frame at 840, 2430 when NAME starts "in ")
area() {
    local left=$2 top=$3
    [[ $1 == in\ * ]] && left=$((left + 840)) top=$((top + 2430))
    echo "$(($4 / 15))x$(($5 / 15))+$((bx + left / 15))+$((by + top / 15))"
}

# about_shows: on a new screenshot, whether the box shows all of it; failed tells what not.
about_shows() {
    local what left top width height n line background br bg bb
    harness_screenshot "$HARNESS_DIR/about.png"
    failed=()
    while read -r what left top width height; do
        what=${what//_/ }
        n=$(harness_count "$HARNESS_DIR/about.png" "$(area "$what" "$left" "$top" "$width" "$height")" 'r + g + b < 250')
        ((n >= 10)) || failed+=("$what shows no text")
    done <<'AREAS'
program_name 840 60 3195 225
release_date 840 300 3195 225
copyright 840 690 3195 225
credits 840 1305 3165 390
in_skin_name 1020 300 2145 225
in_skin_version 1230 540 1935 225
in_skin_author 1170 780 1995 225
in_skin_notes 90 1170 3045 915
AREAS
    n=$(harness_count "$HARNESS_DIR/about.png" "$(area "in field names" 90 300 885 705)" 'b > r + 60 && b > g + 60')
    ((n >= 10)) || failed+=("the skin's field names are not navy")
    line=$(harness_count "$HARNESS_DIR/about.png" "${bw}x1+$bx+$((by + 40))" 'r == g && g == b && r > 100 && r < 160')
    ((line > bw / 3 && line < bw - 20)) || failed+=("the dash-dot line at 600 twips has $line grey pixels of $bw")
    # The program's picture (120, 30 twips) with its opacity: the transparent corner shows the
    # box's own background, as a place with no control does.
    background=$(harness_pixel "$HARNESS_DIR/about.png" $((bx + 20)) $((by + 150)))
    [[ $(harness_pixel "$HARNESS_DIR/about.png" $((bx + 8)) $((by + 2))) == "$background" ]] ||
        failed+=("the picture's transparent corner does not show the box's background")
    read -r br bg bb <<<"$background"
    n=$(harness_count "$HARNESS_DIR/about.png" "32x32+$((bx + 8))+$((by + 2))" "r != $br || g != $bg || b != $bb")
    ((n >= 300)) || failed+=("the picture is missing ($n pixels differ from the background)")
    ((${#failed[@]} == 0))
}
harness_wait 10 about_shows || harness_fail "the about box: $(IFS=';'; echo "${failed[*]}")"
convert "$HARNESS_DIR/about.png" -crop "$((bw + 40))x$((bh + 60))+$((bx - 20))+$((by - 40))" +repage "$HARNESS_DIR/about-crop.png"
harness_keep_shot "$HARNESS_DIR/about-crop.png" about

# A click on the main window's Exit button while the box is open: nothing happens, and the
# box is back in front with the keyboard. The program handles its events in order, so once
# the Escape after the click has closed the box, the click has been handled too.
xdotool mousemove $((x0 + ex + ew / 2)) $((y0 + ey + eh / 2)) click 1
harness_wait 10 harness_is_active "$box" || harness_fail "after a click on the main window the box lost the keyboard"

xdotool key Escape
harness_wait_gone "$about"
kill -0 "$lentix_pid" 2>/dev/null || harness_fail "a click on the disabled main window ended the program"
[[ $(xprop -id "$main" _NET_WM_STATE) != *_NET_WM_STATE_ABOVE* ]] ||
    harness_fail "the main window stays above other windows after the box closed"

# Opened again, closed by its OK button (60, 4350, 615 x 285 twips).
open_menu
choose_about
xdotool mousemove $((bx + (60 + 615 / 2) / 15)) $((by + (4350 + 285 / 2) / 15)) click 1
harness_wait_gone "$about"

# The main window hears the mouse again: its Move button pops the menu up.
open_menu
xdotool key Escape
kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "the program ended with status $status on SIGTERM"
echo "PASS: popup menu (its items, three separators) and about box (frame, size, icon, texts, lines, picture, Escape, OK)"
