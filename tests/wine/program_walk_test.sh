#!/usr/bin/env bash
# A walk through lentix.exe under Wine, as a user takes it, on a desktop whose every pixel is
# known and with no window manager: the shaped main window shows the default skin, the
# desktop where the skin is transparent, the screen around the pointer in the zoom view and
# the colour under it in the swatch and its label; OnTop makes the window topmost (as Windows
# says through a small probe program) and lets it go; Move drags it; Shade rolls it up into
# the shade window, whose double-click unrolls it; Minimize leaves only the icon in Wine's
# notification area ("Wine System Tray"), whose left press brings the window back and whose
# right press opens the menu, where Exit ends the program and writes the settings to the
# registry; the next start has the window where it was left, OnTop and Grid lit, and its Exit
# button ends it.
# With --dock, jwm runs with its notification area (an XEmbed host), which takes the icon in
# place of Wine's own: the tray round trip and the menu's Exit there.
#
# usage: program_walk_test.sh path/to/lentix.exe [path/to/lentix_window_probe.exe] [--dock]
set -euo pipefail

usage="usage: program_walk_test.sh path/to/lentix.exe [path/to/lentix_window_probe.exe] [--dock]"
lentix=${1:?$usage}
shift
probe=$(dirname "$lentix")/tests/lentix_window_probe.exe
mode=""
for argument; do
    case $argument in
        --dock) mode=dock ;;
        -*) echo "$usage"; exit 2 ;;
        *) probe=$argument ;;
    esac
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
. "$here/../desktop/skin_looks.sh"
[[ -f $probe ]] || harness_fail "the window probe is missing: $probe ($usage)"

skin_dir=$(dirname "$lentix")/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
declare -A rects
for key in Exit Minimize Shade Move ZoomArea MouseX MouseY Zoom Color cHTML cRed cGreen cBlue Grid OnTop; do
    rects[$key]=$(ini_fields General "$key" | cut -d' ' -f1-4)
done
read -r slider_x slider_y travel _ _ _ _ _ knob_w knob_h < <(ini_fields General Slider)
read -r main_w main_h < <(ini_fields Window NormalSize)
read -r shade_w shade_h < <(ini_fields Window ShadeSize)
trans=$(ini_fields Colors TransColor)
title=':: Lentix ::'
key='HKCU\Software\Orvek Software\Lentix'

harness_init
wine_init
harness_start_x 1024x768x24
[[ $mode == dock ]] && harness_start_wm
wine_prefix
harness_known_picture "$HARNESS_DIR/known.png"
harness_set_background "$HARNESS_DIR/known.png"
shot=$HARNESS_DIR/shot.png
# Wine shows its own notification area at the top-left corner, where the window opens on a
# first run: the first run starts at a place of its own, in twips (15 to the pixel).
first_x=300 first_y=200
wine reg add "$key" /v LastCoordX /t REG_SZ /d $((first_x * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$key" /v LastCoordY /t REG_SZ /d $((first_y * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"
# Where the pointer rests while the window is looked at: the known picture, away from the window.
rest_x=700 rest_y=500

# --- Windows and places ---------------------------------------------------------------------

# start_lentix WHAT X Y: starts the program and waits for its main window at (X, Y); sets
# lentix_pid, main and wx wy.
start_lentix() {
    xdotool mousemove "$rest_x" "$rest_y"
    harness_spawn wine "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_wait 20 main_shown >/dev/null || harness_fail "$1: no main window of ${main_w}x$main_h titled '$title' appeared; shown: $(shown_windows)"
    read -r main wx wy _ < <(main_shown)
    [[ "$wx $wy" == "$2 $3" ]] || harness_fail "$1: the main window is at ($wx, $wy), not at ($2, $3)"
}

# The viewable X windows titled as the program's, "id x y w h" a line.
lentix_windows() {
    local w
    for w in $(harness_windows_titled "$title"); do echo "$w $(harness_geometry "$w")"; done
}

# A readable list of what shows, for failure messages.
shown_windows() { lentix_windows | tr '\n' ';'; harness_has_window "Wine System Tray" && echo " and Wine's notification area"; true; }

# main_shown: prints the main window's line when it is the program's only window shown.
main_shown() {
    local lines
    lines=$(lentix_windows)
    [[ $(wc -l <<<"$lines") == 1 ]] && awk -v w="$main_w" -v h="$main_h" '$4 == w && $5 == h { print; found = 1 } END { exit !found }' <<<"$lines"
}

# expect_main_at WHAT X Y: waits for the main window (the same one) alone at (X, Y).
expect_main_at() {
    harness_wait 10 main_at "$2" "$3" || harness_fail "$1: the main window is not shown alone at ($2, $3); shown: $(shown_windows)"
    wx=$2 wy=$3
}

main_at() { [[ $(main_shown) == "$main $1 $2 $main_w $main_h" ]]; }

# expect_shade WHAT X Y: waits for the shade window alone at (X, Y), in the skin's shade
# size, showing the skin's shade picture; sets shade and sx sy.
expect_shade() {
    harness_wait 10 shade_at "$2" "$3" || harness_fail "$1: the shade window is not shown alone at ($2, $3), ${shade_w}x$shade_h; shown: $(shown_windows)"
    read -r shade sx sy _ < <(lentix_windows)
    harness_wait 10 shade_looks || harness_fail "$1: the shade window differs from shade.bmp in $seen of $((shade_w * shade_h)) pixels"
    harness_keep_shot "$shot" "${4:-shade}"
}

shade_at() { [[ $(lentix_windows) =~ ^[0-9]+\ $1\ $2\ $shade_w\ $shade_h$ ]]; }

shade_looks() {
    harness_screenshot "$shot"
    seen=$(differing "$sx" "$sy" "$shade_w" "$shade_h" "$skin_dir/shade.bmp" 0 0)
    ((seen == 0))
}

# What Windows says of the shown window titled as the program's: "x y w h exstyle".
probe_window() { wine "$probe" "$title" 2>/dev/null | tr -d '\r'; }

# topmost: whether the one window shown has WS_EX_TOPMOST (8).
topmost() { exstyle_has 8; }
not_topmost() { ! exstyle_has 8 && [[ -n $(probe_window) ]]; }

exstyle_has() {
    local style
    style=$(probe_window | awk 'NR == 1 { print $5 }')
    [[ -n $style ]] && ((style & $1))
}

# expect_ended WHAT: waits for the program to end, with status 0.
expect_ended() {
    harness_wait 10 lentix_ended || harness_fail "$1: the program did not end"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
}

lentix_ended() { [[ ! -e /proc/$lentix_pid || $(ps -o stat= -p "$lentix_pid") == Z* ]]; }

# --- The pointer -----------------------------------------------------------------------------

# Windows pairs two presses less than its double-click time (500 ms) apart into a
# double-click, so each click, double-click and drag waits longer than that after the last.
click_at() { sleep 0.6; xdotool mousemove "$1" "$2" click "${3:-1}"; }
double_click_at() { sleep 0.6; xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; }

# --- Pictures --------------------------------------------------------------------------------

# The main window's whole picture against what it must show with the pointer at (cx, cy):
# the skin's main picture outside the elements, the known desktop where the skin is
# transparent, the screen around the pointer 1:1 in the zoom view (the start zoom, 100 %)
# and the colour under it in the swatch. One line for each failed check.
harness_pixels "$skin_dir/main.bmp" >"$HARNESS_DIR/main.txt"
elements=""
for name in "${!rects[@]}"; do elements+="${rects[$name]};"; done
elements+="$slider_x $slider_y $((travel + knob_w)) $knob_h"

window_shows() {
    harness_screenshot "$shot"
    seen=$(harness_pixels "$shot" "${main_w}x$main_h+$wx+$wy" |
        awk -v wx="$wx" -v wy="$wy" -v cx="$1" -v cy="$2" -v n=1 -v trans="$trans" -v elements="$elements" \
            -v zoom="${rects[ZoomArea]}" -v swatch="${rects[Color]}" "$HARNESS_KNOWN $HARNESS_WINDOW_CHECK" "$HARNESS_DIR/main.txt" -)
    [[ -z $seen ]]
}

# expect_window_shows X Y: with the pointer at (X, Y), waits for the window to show it.
expect_window_shows() {
    xdotool mousemove "$1" "$2"
    harness_wait 10 window_shows "$1" "$2" || harness_fail "with the pointer at ($1, $2) the window shows:
$seen"
}

# label_picture NAME FILE: the main window's element NAME as it shows now, cut out to FILE.
label_picture() {
    local x y w h
    read -r x y w h <<<"${rects[$1]}"
    harness_screenshot "$shot"
    convert "$shot" -crop "${w}x$h+$((wx + x))+$((wy + y))" +repage "$2"
}

# The icon in Wine's notification area: the coloured pixels of its window below the caption
# (whose own icon is coloured too) and inside its border; sets ix iy iw ih on the screen.
wine_tray_icon() {
    local tray tx ty tw th box
    tray=$(harness_windows_titled "Wine System Tray" | head -n1)
    [[ -n $tray ]] || return 1
    read -r tx ty tw th < <(harness_geometry "$tray")
    harness_screenshot "$shot"
    box=$(harness_pixels "$shot" "$((tw - 6))x$((th - 24))+$((tx + 3))+$((ty + 21))" | awk '
        { hi = $3; lo = $3; if ($4 > hi) hi = $4; if ($5 > hi) hi = $5; if ($4 < lo) lo = $4; if ($5 < lo) lo = $5 }
        hi - lo <= 60 { next }
        !n++ { x0 = x1 = $1; y0 = y1 = $2 }
        { if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1; if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2 }
        END { if (n > 20) print x0, y0, x1 - x0 + 1, y1 - y0 + 1; else exit 1 }') || return 1
    read -r ix iy iw ih <<<"$box"
    ix=$((tx + 3 + ix)) iy=$((ty + 21 + iy))
}

# The icon in jwm's notification area: Wine's explorer's window there, in the bottom 24 rows.
dock_icon() {
    local w
    for w in $(xwininfo -root -tree | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"explorer.exe"'* ]] || continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' || continue
        read -r ix iy iw ih < <(harness_geometry "$w")
        ((iy >= 768 - 24)) && return 0
    done
    return 1
}

# tray_icon_found: sets ix iy iw ih to the icon's place in the notification area of the mode.
tray_icon_found() {
    if [[ $mode == dock ]]; then
        dock_icon && ! harness_has_window "Wine System Tray"
    else
        wine_tray_icon
    fi
}

# expect_only_tray_icon WHAT: waits until no window of the program shows and Wine's
# notification area shows its icon.
expect_only_tray_icon() {
    harness_wait 10 only_tray_icon || harness_fail "$1: not just the icon in Wine's notification area shows; shown: $(shown_windows)"
    harness_keep_shot "$shot" "${2:-tray}"
}

only_tray_icon() { [[ -z $(lentix_windows) ]] && tray_icon_found; }

# menu_window: the viewable top-level X window of the program that bears no title: its
# popup menu.
menu_window() {
    local w
    for w in $(xwininfo -root -children | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *'"lentix.exe"'* ]] || continue
        [[ $(xprop -id "$w" WM_NAME 2>/dev/null) == *"\"$title\""* ]] && continue
        xwininfo -id "$w" | grep -q 'Map State: IsViewable' || continue
        echo "$w"
        return 0
    done
    return 1
}

# menu_items PICTURE WxH+X+Y: the items in that part of the menu's picture (bands of text
# rows), one "STATE TOP BOTTOM" line each: "enabled" where the text is dark, "disabled"
# where it is only grey. Separators (rows grey or white all across) are left out.
menu_items() {
    harness_pixels "$1" "$2" | awk '
        { l = 0.299 * $3 + 0.587 * $4 + 0.114 * $5; if ($1 > w) w = $1; if ($2 > h) h = $2 }
        NR == 1 { paper = l }
        l < 80 { dark[$2]++ }
        l < paper - 40 { ink[$2]++ }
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

# registry_value NAME [SUBKEY]: the REG_SZ text stored under the program's key.
registry_value() {
    wine reg query "$key${2:+\\$2}" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name && $2 == "REG_SZ" { sub(/^ *[^ ]+ +REG_SZ +/, ""); print; found = 1 } END { exit !found }'
}

# expect_registry NAME TEXT [SUBKEY]: the registry holds TEXT under NAME. Asked again while
# it does not: on a busy machine a Wine program now and then starts and answers nothing.
expect_registry() {
    local value
    harness_wait 10 registry_is "$@" && return 0
    value=$(registry_value "$1" "${3:-}") || harness_fail "after Exit the registry holds no text '$1'${3:+ under $3}"
    harness_fail "after Exit the registry holds '$1' = '$value', not '$2'"
}

registry_is() { [[ $(registry_value "$1" "${3:-}") == "$2" ]]; }

# --- The walk --------------------------------------------------------------------------------

# shade_round_trip: Shade rolls the window up at its place, a double-click on the shade
# window unrolls it there, topmost when it was.
shade_round_trip() {
    local was_topmost=not_topmost
    topmost && was_topmost=topmost
    click_at $(centre Shade)
    expect_shade "after a click on Shade" "$wx" "$wy"
    double_click_at $((sx + shade_w / 2)) $((sy + shade_h / 2))
    expect_main_at "after a double-click on the shade window" "$sx" "$sy"
    harness_wait 10 "$was_topmost" || harness_fail "the main window unrolled is not as topmost as before: $(probe_window)"
}

# tray_round_trip: Minimize leaves only the icon, whose left press brings the window back,
# topmost when it was; Minimize again, and the icon's right press opens the menu with the
# skin items grey, whose Exit ends the program. The window comes back where the shade window
# was last, so a shade round trip comes first.
tray_round_trip() {
    local was_topmost=not_topmost
    topmost && was_topmost=topmost
    # Minimized into the notification area; the icon's left press brings the window back.
    click_at $(centre Minimize)
    expect_only_tray_icon "after a click on Minimize"
    click_at $((ix + iw / 2)) $((iy + ih / 2))
    expect_main_at "after a left click on the tray icon" "$wx" "$wy"
    harness_wait 10 "$was_topmost" || harness_fail "the main window back from the tray is not as topmost as before: $(probe_window)"

    # Minimized again; the icon's right press opens the menu, the skin items grey, and its
    # Exit ends the program.
    click_at $(centre Minimize)
    expect_only_tray_icon "after a second click on Minimize"
    click_at $((ix + iw / 2)) $((iy + ih / 2)) 3
    harness_wait 10 menu_window >/dev/null || harness_fail "no menu opened on a right click on the tray icon"
    menu=$(menu_window)
    read -r kx ky kw kh < <(harness_geometry "$menu")
    harness_screenshot "$shot"
    convert "$shot" -crop "${kw}x$kh+$kx+$ky" +repage "$HARNESS_DIR/menu.png"
    harness_keep_shot "$HARNESS_DIR/menu.png" tray-menu
    menu_items "$HARNESS_DIR/menu.png" "$((kw - 6))x$((kh - 6))+3+3" >"$HARNESS_DIR/items"
    items=$(cut -d' ' -f1 "$HARNESS_DIR/items" | tr '\n' ' ' | sed 's/ $//')
    # Recent Colours is grey too: nothing has been copied.
    [[ $items == "disabled disabled enabled enabled disabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled enabled" ]] ||
        harness_fail "the tray icon's menu shows its items as '$items', not Change Skin and Refresh Display disabled, Copy Colour and Colour Format enabled, Recent Colours disabled, Hold, Mark Picked Pixel, Pick Mode, Zoom, Colour Details, Set as Reference, Sample Size, Colour Values, Copy View as Picture, Save View..., Palettes..., About and Exit enabled"
    read -r _ top bottom < <(tail -n1 "$HARNESS_DIR/items")
    click_at $((kx + kw / 2)) $((ky + 3 + (top + bottom) / 2))
    expect_ended "after Exit in the tray icon's menu"
    harness_wait 10 harness_lacks_window "Wine System Tray" || harness_fail "the icon stays in Wine's notification area after the program ended"
}

walk_with_wine_tray() {
    # 2. OnTop: topmost, not, topmost again (kept for the next start); Grid on (kept too).
    harness_wait 10 not_topmost || harness_fail "the first start's window is topmost: $(probe_window)"
    clicks=0
    for want in topmost not_topmost topmost; do
        click_at $(centre OnTop)
        clicks=$((clicks + 1))
        harness_wait 10 "$want" || harness_fail "after $clicks clicks on OnTop Windows says: $(probe_window) (WS_EX_TOPMOST is 0x8)"
    done
    click_at $(centre Grid)
    xdotool mousemove "$rest_x" "$rest_y"
    expect_looks "OnTop and Grid on" OnTop=over Grid=over Exit=main

    # 3. Dragged by Move.
    harness_drag $(centre Move) 160 120
    expect_main_at "after a drag of (+160, +120) on Move" $((first_x + 160)) $((first_y + 120))
    # Where the view around the pointer holds none of the window.
    expect_window_shows 150 650

    # 4. Rolled up and unrolled.
    shade_round_trip

    # 5. The tray round trip, to the menu's Exit.
    tray_round_trip

    # 6. The settings in the registry, in twips and as the program folder names them.
    folder=$(wine_path "$(cd "$(dirname "$lentix")" && pwd)")
    expect_registry LastCoordX $((wx * 15))
    expect_registry LastCoordY $((wy * 15))
    expect_registry OnTop True
    expect_registry Grid True
    expect_registry ProgramPath "$folder"
    expect_registry CurrentSkinPath "$folder\\Skins\\Rdx6g" Skins
    expect_registry CurrentSkinFile Rdx6g.ini Skins
    expect_registry DefaultSkinPath "$folder\\Skins\\Rdx6g" Skins
    expect_registry DefaultSkinFile Rdx6g.ini Skins

    # 7. The next start finds them: the window where it was left, topmost, OnTop and Grid lit.
    start_lentix "the next start" "$wx" "$wy"
    harness_wait 10 topmost || harness_fail "the next start's window is not topmost: $(probe_window)"
    expect_looks "the next start with OnTop and Grid on" OnTop=over Grid=over Exit=main
    harness_keep_shot "$shot" restarted
    click_at $(centre Exit)
    expect_ended "after a click on Exit"
    expect_registry LastCoordX $((wx * 15))
    echo "PASS: program walk under Wine with its own notification area (shape, skin, zoom view, swatch and label, OnTop, Move, shade, tray icon and its menu, settings in the registry and the next start)"
}

walk_with_dock() {
    # 2. The shade and tray round trips, the icon in jwm's notification area; the place is kept.
    shade_round_trip
    tray_round_trip
    expect_registry LastCoordX $((wx * 15))
    expect_registry LastCoordY $((wy * 15))
    echo "PASS: program walk under Wine with jwm's notification area (shape, skin, zoom view, swatch and label, shade, the tray icon and its menu)"
}

# 1. The first start, at the place written into the registry: the shape and the skin's
# picture, the zoom view and the swatch following the pointer; the icon in the notification
# area.
start_lentix "the first start" "$first_x" "$first_y"
xwininfo -shape -id "$main" | grep -q 'Window shape extents' ||
    harness_fail "the main window has no X shape: $(xwininfo -shape -id "$main" | grep -i shape)"
expect_window_shows "$rest_x" "$rest_y"
harness_keep_shot "$shot" started
expect_window_shows 40 700
harness_wait 10 tray_icon_found || harness_fail "no icon shows in the notification area"

# The colour label names the colour: other colours, another text.
xdotool mousemove 100 100
harness_wait 10 window_shows 100 100 || harness_fail "with the pointer at (100, 100) the window shows: $seen"
label_picture cHTML "$HARNESS_DIR/label-a.png"
expect_window_shows 900 650
label_picture cHTML "$HARNESS_DIR/label-b.png"
[[ $(compare -metric AE "$HARNESS_DIR/label-a.png" "$HARNESS_DIR/label-b.png" null: 2>&1 || true) != 0 ]] ||
    harness_fail "the colour label looks the same for #646408 and #848AE8"
read -r _ _ label_w label_h <<<"${rects[cHTML]}"
[[ $(harness_count "$HARNESS_DIR/label-a.png" "${label_w}x$label_h+0+0" 'r + g + b > 400') -gt 10 ]] ||
    harness_fail "the colour label shows no text in its light colour"
xdotool mousemove "$rest_x" "$rest_y"

if [[ $mode == dock ]]; then
    walk_with_dock
else
    walk_with_wine_tray
fi
