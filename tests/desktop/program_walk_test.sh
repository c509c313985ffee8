#!/usr/bin/env bash
# A walk through the program on the real desktop, as a user takes it. With the notification
# area of jwm's tray: the caption buttons light up under the pointer (the over picture's
# rectangle) and go back when it moves on; Grid lays the grid over the zoom view at 500 %;
# OnTop keeps the window above the others and lets it go, the keyboard the click's (the
# window's, as a click on any window gives it); Move drags the window; Shade, and a double-click on Move, roll it up
# into the shade window at its place, which a drag moves and a double-click unrolls there;
# Minimize leaves only the tray icon, whose left press brings the window back where it was
# minimized, the keyboard left with the application that had it, and whose right press opens
# the menu with the skin items disabled,
# where Exit ends the program; the next start has the window where it was left, with the
# grid and OnTop on.
# With --no-tray (no notification area): Minimize rolls the window up instead; a notification
# area that appears later gets the icon and takes the window, and when its host quits with
# the window in it, the shade window shows.
#
# usage: program_walk_test.sh path/to/lentix [--no-tray]
set -euo pipefail

usage="usage: program_walk_test.sh path/to/lentix [--no-tray]"
lentix=${1:?$usage}
mode=${2:-}
[[ -z $mode || $mode == --no-tray ]] || { echo "$usage"; exit 2; }
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/skin_looks.sh"

skin_dir=$(dirname "$lentix")/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
declare -A rects
for key in Exit Minimize Shade Move Grid OnTop ZoomArea; do
    rects[$key]=$(harness_ini "$ini" General "$key" | cut -d, -f1-4 | tr ',' ' ')
done
read -r slider_x slider_y travel _ _ _ _ _ knob_w knob_h < <(harness_ini "$ini" General Slider | tr ',' ' ')
read -r shade_w shade_h < <(harness_ini "$ini" Window ShadeSize | tr ',' ' ')
trans=$(harness_ini "$ini" Colors TransColor | tr ',' ' ')
title=':: Lentix ::'

harness_init
harness_start_x 1024x768x24
harness_start_wm ${mode:+--no-dock}
harness_colour_picture "$HARNESS_DIR/background.png"
harness_set_background "$HARNESS_DIR/background.png"
shot=$HARNESS_DIR/shot.png
# Where the zoom view looks while nothing else is going on: the picture, away from every window.
sample_x=880 sample_y=120

# --- Windows and places ---------------------------------------------------------------------

# start_lentix: starts the program and sets lentix_pid, main and wx wy (its place).
start_lentix() {
    xdotool mousemove "$sample_x" "$sample_y"
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window "$title"
    main=$HARNESS_WINDOW
    read -r wx wy _ < <(harness_geometry "$main")
}

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# The viewable windows of the program, the tray icon among them, as "id x y w h" lines.
program_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$lentix_pid"); do echo "$w $(harness_geometry "$w")"; done
}

# find_shade WHAT X Y [SECONDS]: waits for the main window to go and the shade window to show
# at (X, Y), in the skin's shade size and above other windows; sets shade and sx sy sw sh.
find_shade() {
    harness_wait "${4:-10}" shade_shown ||
        harness_fail "$1: the main window did not give way to the shade window; shown: $(program_windows | tr '\n' ';')"
    read -r sx sy sw sh < <(harness_geometry "$shade")
    [[ "$sx $sy $sw $sh" == "$2 $3 $shade_w $shade_h" ]] ||
        harness_fail "$1: the shade window is at ($sx, $sy), ${sw}x$sh, not at ($2, $3), ${shade_w}x$shade_h"
    harness_wait 10 shade_above || harness_fail "$1: the shade window is not kept above: $(xprop -id "$shade" _NET_WM_STATE)"
}

shade_above() { [[ $(xprop -id "$shade" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]]; }
shade_place_is() { [[ $(harness_geometry "$shade" | cut -d' ' -f1-2) == "$1 $2" ]]; }

shade_shown() {
    viewable "$main" && return 1
    shade=$(harness_windows_titled "$title" | head -n1)
    [[ -n $shade ]]
}

# expect_main_at X Y WHAT: waits for the main window to show at (X, Y), the shade window gone.
expect_main_at() {
    harness_wait 10 main_at "$1" "$2" ||
        harness_fail "$3: the main window is not shown at ($1, $2); shown: $(program_windows | tr '\n' ';')"
    read -r wx wy _ < <(harness_geometry "$main")
}

main_at() {
    viewable "$main" && [[ $(harness_geometry "$main" | cut -d' ' -f1-2) == "$1 $2" ]] &&
        [[ $(harness_windows_titled "$title") == "$main" ]]
}

# The tray icon: the program's window in jwm's tray, the bottom 24 rows of the screen.
tray_icon() { program_windows | awk '$3 >= 768 - 24 { print $1; found = 1 } END { exit !found }'; }

# expect_only_tray_icon WHAT: waits until the tray icon is the program's only window shown;
# sets ix iy iw ih (its place and size).
expect_only_tray_icon() {
    harness_wait 10 only_tray_icon ||
        harness_fail "$1: the program's windows shown are not just the tray icon: $(program_windows | tr '\n' ';')"
    read -r ix iy iw ih < <(harness_geometry "$(tray_icon)")
}

only_tray_icon() { [[ $(program_windows | wc -l) == 1 ]] && tray_icon >/dev/null; }

# A point of the main window where no element lies, between the caption and the zoom view.
bare_surface() { echo $((wx + 150)) $((wy + 29)); }

# Qt pairs two presses less than its double-click time (400 ms) apart into a double-click, so
# each click, double-click and drag waits that long after the last press.
click_at() { sleep 0.5; xdotool mousemove "$1" "$2" click 1; }
double_click_at() { sleep 0.5; xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; }

# unroll WHAT: a double-click on the shade window brings the main window back at its place.
unroll() {
    double_click_at $((sx + sw / 2)) $((sy + sh / 2))
    expect_main_at "$sx" "$sy" "$1"
}

above() { [[ $(xprop -id "$main" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]]; }
not_above() { ! above; }

# expect_ended WHAT: waits for the program to end, with status 0.
expect_ended() {
    harness_wait 10 lentix_ended || harness_fail "$1: the program did not end"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
}

lentix_ended() { [[ ! -e /proc/$lentix_pid || $(ps -o stat= -p "$lentix_pid") == Z* ]]; }

# --- Pictures --------------------------------------------------------------------------------

# keep_screen NAME: with HARNESS_SHOTS set, keeps a screenshot of now as NAME.png.
keep_screen() {
    [[ -n ${HARNESS_SHOTS:-} ]] || return 0
    harness_screenshot "$shot"
    harness_keep_shot "$shot" "$1"
}

# grid_lines: on a new screenshot, the zoom view's rows and columns that are wholly the grid's
# grey and silver, as "columns: ... rows: ...". The outline of the picked pixel's cell lies on
# four of the lines, in black or white.
grid_lines() {
    local x y w h
    read -r x y w h <<<"${rects[ZoomArea]}"
    harness_screenshot "$shot"
    harness_pixels "$shot" "${w}x$h+$((wx + x))+$((wy + y))" | awk -v w="$w" -v h="$h" '
        $3 == $4 && $4 == $5 && ($3 == 128 || $3 == 192 || $3 == 0 || $3 == 255) { column[$1]++; row[$2]++ }
        END {
            printf "columns:"; for (x = 0; x < w; x++) if (column[x] == h) printf " %d", x
            printf " rows:"; for (y = 0; y < h; y++) if (row[y] == w) printf " %d", y
            print ""
        }'
}

# The grid at 500 %: a line along every fifth column and row of the view, from the first.
read -r _ _ zoom_w zoom_h <<<"${rects[ZoomArea]}"
grid_500="columns: $(seq -s' ' 0 5 $((zoom_w - 1))) rows: $(seq -s' ' 0 5 $((zoom_h - 1)))"
no_grid="columns: rows:"

# expect_grid LINES WHAT: with the pointer on the picture, waits for the view to show LINES.
expect_grid() {
    xdotool mousemove "$sample_x" "$sample_y"
    harness_wait 10 has_grid "$1" || harness_fail "$2: the zoom view's grid lines are '$seen', not '$1'"
}

has_grid() {
    seen=$(grid_lines)
    [[ $seen == "$1" ]]
}

# zoom_to_500: a double-click on the slider's knob at the start zoom of 100 % (a tenth of
# the track).
zoom_to_500() {
    double_click_at $((wx + slider_x + travel / 10 + knob_w / 2)) $((wy + slider_y + knob_h / 2))
}

# expect_shade_look WHAT SHOT: the shade window shows the skin's shade picture; the
# screenshot is kept as SHOT.
expect_shade_look() {
    harness_wait 10 shade_looks || harness_fail "$1: the shade window differs from shade.bmp in $seen of $((sw * sh)) pixels"
    harness_keep_shot "$shot" "$2"
}

shade_looks() {
    harness_screenshot "$shot"
    seen=$(differing "$sx" "$sy" "$sw" "$sh" "$skin_dir/shade.bmp" 0 0)
    ((seen == 0))
}

# menu_items PICTURE WxH+X+Y: the items in that part of the menu's picture (bands of text
# rows, an access key's underline included), one "STATE TOP BOTTOM" line each: "enabled"
# where the text is dark, "disabled" where it is only light grey. Separators (rows grey all
# across) are left out.
menu_items() {
    harness_pixels "$1" "$2" | awk '
        { l = 0.299 * $3 + 0.587 * $4 + 0.114 * $5; if ($1 > w) w = $1; if ($2 > h) h = $2 }
        l < 110 { dark[$2]++ }
        l < 235 { ink[$2]++ }
        END {
            for (y = 0; y <= h; y++) {
                if (!ink[y] || (!dark[y] && ink[y] > w * 0.8)) continue
                if (!n || y - bottom[n] > 3) { state[++n] = "disabled"; top[n] = y }
                if (dark[y]) state[n] = "enabled"
                bottom[n] = y
            }
            for (i = 1; i <= n; i++) print state[i], top[i], bottom[i]
        }'
}

# --- The walk with a notification area -------------------------------------------------------

walk_with_tray() {
    # Another application holds the keyboard; only a click on Lentix's window takes it.
    harness_spawn xmessage -geometry +640+560 -name other "another application"
    harness_find_window other
    other=$HARNESS_WINDOW
    xdotool mousemove --sync 700 580 click 1
    harness_wait 10 harness_has_keyboard "$other" || harness_fail "the other application did not get the keyboard"

    start_lentix
    harness_wait 10 tray_icon >/dev/null || harness_fail "no tray icon appeared: $(program_windows | tr '\n' ';')"

    # 1. The caption buttons under the pointer, one after the other.
    local name
    for name in Exit Minimize Shade Move Grid OnTop; do
        xdotool mousemove $(centre "$name")
        expect_looks "the pointer over $name" "$name=over"
        [[ $name == Exit ]] && harness_keep_shot "$shot" hover-exit
        # Straight from Exit onto Minimize: Exit goes back in the same move.
        [[ $name == Minimize ]] && expect_looks "from Exit onto Minimize" Exit=main
    done
    # On the bare surface every button looks normal again.
    xdotool mousemove $(bare_surface)
    expect_looks "the pointer on the bare window surface" Exit=main Minimize=main Shade=main Move=main Grid=main OnTop=main

    # 2. At 500 % the grid goes on and off with the Grid button; while on, Grid keeps its
    # hover look where the bare surface puts the others back.
    zoom_to_500
    expect_grid "$no_grid" "at 500 % with the grid off"
    click_at $(centre Grid)
    expect_grid "$grid_500" "at 500 % after a click on Grid"
    harness_keep_shot "$shot" grid-on
    xdotool mousemove $(bare_surface)
    expect_looks "the grid on, the pointer on the bare surface" Grid=over OnTop=main Exit=main
    click_at $(centre Grid)
    expect_grid "$no_grid" "after a second click on Grid"
    click_at $(centre Grid)
    expect_grid "$grid_500" "after a third click on Grid"

    # 3. OnTop on, off and on again, the keyboard staying with the window clicked.
    local clicks=0 want
    for want in above not_above above; do
        click_at $(centre OnTop)
        clicks=$((clicks + 1))
        harness_wait 10 "$want" || harness_fail "after $clicks clicks on OnTop the window's state is: $(xprop -id "$main" _NET_WM_STATE)"
        harness_wait 10 harness_has_keyboard "$main" ||
            harness_fail "after $clicks clicks on OnTop the keyboard is in window $(xdotool getwindowfocus), not in the main window $main"
    done

    # 4. Dragged by Move.
    local x0=$wx y0=$wy
    harness_drag $(centre Move) 240 180
    expect_main_at $((x0 + 240)) $((y0 + 180)) "after a drag of (+240, +180) on Move"

    # 5. Rolled up by Shade at the same place; the shade window dragged, then unrolled there,
    # still above the others.
    click_at $(centre Shade)
    find_shade "after a click on Shade" "$wx" "$wy"
    expect_shade_look "the shade window" shade
    harness_drag $((sx + sw / 2)) $((sy + sh / 2)) -90 60
    harness_wait 10 shade_place_is $((sx - 90)) $((sy + 60)) ||
        harness_fail "after a drag of (-90, +60) the shade window is at $(harness_geometry "$shade"), not at ($((sx - 90)), $((sy + 60)))"
    read -r sx sy _ < <(harness_geometry "$shade")
    unroll "after a drag of the shade window and a double-click on it"
    harness_wait 10 above || harness_fail "the main window unrolled is not kept above: $(xprop -id "$main" _NET_WM_STATE)"
    # A double-click on Move rolls it up too.
    double_click_at $(centre Move)
    find_shade "after a double-click on Move" "$wx" "$wy"
    unroll "after a double-click on the shade window"

    # 6. Dragged away and minimized into the tray: the icon's left press brings the window back
    # where it was minimized (not at the shade window's last place), above the others, and
    # leaves the keyboard where it was.
    harness_drag $(centre Move) 100 -60
    sx=$((sx + 100)) sy=$((sy - 60))
    expect_main_at "$sx" "$sy" "after a drag of (+100, -60) on Move"
    click_at $(centre Minimize)
    expect_only_tray_icon "after a click on Minimize"
    keep_screen tray
    xdotool windowactivate --sync "$other"
    harness_wait 10 harness_has_keyboard "$other" || harness_fail "the other application did not get the keyboard back"
    click_at $((ix + iw / 2)) $((iy + ih / 2))
    expect_main_at "$sx" "$sy" "after a left click on the tray icon"
    harness_wait 10 above || harness_fail "the main window back from the tray is not kept above: $(xprop -id "$main" _NET_WM_STATE)"
    harness_has_keyboard "$other" ||
        harness_fail "back from the tray, the keyboard is in window $(xdotool getwindowfocus), not in the other application's $other"

    # 7. Minimized again; the icon's right press opens the menu, whose Exit ends the program.
    click_at $(centre Minimize)
    expect_only_tray_icon "after a second click on Minimize"
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
    harness_find_popup "$lentix_pid"
    local kx ky kw kh items top bottom
    read -r kx ky kw kh < <(harness_geometry "$HARNESS_WINDOW")
    harness_screenshot "$shot"
    convert "$shot" -crop "${kw}x$kh+$kx+$ky" +repage "$HARNESS_DIR/menu.png"
    harness_keep_shot "$HARNESS_DIR/menu.png" tray-menu
    # Inside the menu's border.
    menu_items "$HARNESS_DIR/menu.png" "$((kw - 4))x$((kh - 4))+2+2" >"$HARNESS_DIR/items"
    items=$(cut -d' ' -f1 "$HARNESS_DIR/items" | tr '\n' ' ' | sed 's/ $//')
    # Recent Colours is grey too: nothing has been copied.
    [[ $items == "disabled disabled enabled enabled disabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled" ]] ||
        harness_fail "the tray icon's menu shows its items as '$items', not Change Skin and Refresh Display disabled, Copy Colour and Colour Format enabled, Recent Colours disabled, Hold, Mark Picked Pixel, Pick Mode, Zoom, Colour Details, Set as Reference, Sample Size, Colour Values, Copy View as Picture, Save View..., Palettes..., About and Exit enabled"
    read -r _ top bottom < <(tail -n1 "$HARNESS_DIR/items")
    xdotool mousemove $((kx + kw / 2)) $((ky + 2 + (top + bottom) / 2)) click 1
    expect_ended "after Exit in the tray icon's menu"

    # 8. The next start: where the window was left, with the grid and OnTop on.
    start_lentix
    [[ "$wx $wy" == "$sx $sy" ]] || harness_fail "the next start shows the window at ($wx, $wy), not where it was left: ($sx, $sy)"
    harness_wait 10 above || harness_fail "the next start does not keep the window above: $(xprop -id "$main" _NET_WM_STATE)"
    expect_looks "the next start with the grid and OnTop on" Grid=over OnTop=over Exit=main
    zoom_to_500
    expect_grid "$grid_500" "the next start at 500 %"
    harness_keep_shot "$shot" restarted
    click_at $(centre Exit)
    expect_ended "after a click on Exit"
    echo "PASS: program walk with a notification area (hover looks, grid, OnTop, move, shade, tray, menu, settings kept)"
}

# --- The walk without a notification area ----------------------------------------------------

walk_without_tray() {
    start_lentix
    # Minimize has no tray to hide in: the window rolls up, so it is never lost.
    click_at $(centre Minimize)
    find_shade "after a click on Minimize with no notification area" "$wx" "$wy"
    expect_shade_look "the shade window after Minimize" shade-no-tray
    ! tray_icon >/dev/null || harness_fail "a tray icon shows with no notification area: $(program_windows | tr '\n' ';')"
    unroll "after a double-click on the shade window"

    # A notification area appears: the icon goes into it, and Minimize hides the window there.
    harness_restart_wm
    harness_wait 10 tray_icon >/dev/null || harness_fail "no tray icon appeared in the new notification area: $(program_windows | tr '\n' ';')"
    click_at $(centre Minimize)
    expect_only_tray_icon "after a click on Minimize with the new notification area"
    keep_screen tray-late
    click_at $((ix + iw / 2)) $((iy + ih / 2))
    expect_main_at "$sx" "$sy" "after a left click on the tray icon"

    # Hidden in the tray when the area's host quits: the shade window shows in its place.
    click_at $(centre Minimize)
    expect_only_tray_icon "after a second click on Minimize"
    harness_restart_wm --no-dock
    find_shade "the notification area's host quit with the window in it" "$wx" "$wy" 10
    expect_shade_look "the shade window after the tray's host quit" shade-host-quit
    unroll "after a double-click on the shade window"
    click_at $(centre Exit)
    expect_ended "after a click on Exit"
    echo "PASS: program walk without a notification area (Minimize rolls up; a later area takes the icon and the window; its host quitting shows the shade window)"
}

if [[ $mode == --no-tray ]]; then
    walk_without_tray
else
    walk_with_tray
fi
