#!/usr/bin/env bash
# Every skin that comes with the program, stored as the current skin, on the real desktop
# over a colourful picture: the window takes the skin's size and shape (the desktop shows
# wherever the skin is transparent), the readouts show their values inside their fields
# (X equals Y and red, green and blue are equal on a grey patch on the diagonal, they
# differ elsewhere, and the widest texts, "#DDDDDD", four-digit coordinates and "1000%"
# after the knob was dragged to its end, touch no edge of their fields), and Grid and
# On top, switched on, show the skin's over picture.
# Given lentix.exe, the same under Wine, with Wine's fonts and registry.
# With HARNESS_SHOTS set, a picture of each skin at work is kept there as skin-<name>.png.
#
# usage: shipped_skins_test.sh path/to/lentix[.exe] SKIN...
set -euo pipefail

lentix=${1:?usage: shipped_skins_test.sh path/to/lentix[.exe] SKIN...}
shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
. "$here/skin_looks.sh"
. "$here/../wine/wine_harness.sh"
(($# > 0)) || harness_fail "no skin named"

harness_init
program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
if [[ $lentix == *.exe ]]; then
    wine_init
    harness_start_x 1024x768x24
    wine_prefix
else
    harness_start_x 1024x768x24
    harness_start_wm
fi

# A grey patch on the diagonal, of the widest HTML code, and a ring at its corner for the
# pictures kept.
background=$HARNESS_DIR/background.png
harness_colour_picture "$background" -fill '#dddddd' -draw 'rectangle 600,600 680,680' \
    -fill '#1b2a49' -draw 'circle 596,596 596,580' -fill '#ffd60a' -draw 'circle 596,596 596,588'
harness_set_background "$background"
shot=$HARNESS_DIR/shot.png

# start_with SKIN: the program started with SKIN stored as the current skin, Grid and On top
# off (the last run's Exit stored them on), its window at (100, 100), away from the
# notification area Wine shows at the top-left corner without a window manager; sets
# window, wx, wy, ww, wh. Under Wine the settings go into the registry with one import.
start_with() {
    if [[ $lentix == *.exe ]]; then
        settings_for "$1" "$(wine_path "$program_dir")" "$(wine_path "$program_dir/Skins/$1")" >"$HARNESS_DIR/skin.reg"
        wine regedit /S "$(wine_path "$HARNESS_DIR/skin.reg")" >"$HARNESS_DIR/regedit.log" 2>&1 ||
            harness_fail "cannot store the settings in the registry: $(cat "$HARNESS_DIR/regedit.log")"
    else
        mkdir -p "$XDG_CONFIG_HOME/lentix"
        settings_for "$1" "$program_dir" "$program_dir/Skins/$1" >"$XDG_CONFIG_HOME/lentix/settings.reg"
    fi
    xdotool mousemove 900 100
    if [[ $lentix == *.exe ]]; then harness_spawn wine "$lentix"; else harness_spawn "$lentix"; fi
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    window=$HARNESS_WINDOW
    read -r wx wy ww wh < <(harness_geometry "$window")
}

# settings_for SKIN PROGRAM_FOLDER SKIN_FOLDER: the settings in the registry's export format.
settings_for() {
    cat <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]
"ProgramPath"="${2//\\/\\\\}"
"LastCoordX"="1500"
"LastCoordY"="1500"
"OnTop"="False"
"Grid"="False"

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]
"CurrentSkinPath"="${3//\\/\\\\}"
"CurrentSkinFile"="$1.ini"
REG
}

# exit_program: Exit ends the program, with status 0.
exit_program() {
    sleep 0.6  # not a double-click with the last press
    xdotool mousemove $(centre Exit) click 1
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "$skin: after Exit the program ended with status $status"
}

# crop X Y W H: the colours of a rectangle of the screenshot, in the window's pixels.
crop() { harness_pixels "$shot" "$3x$4+$((wx + $1))+$((wy + $2))" | awk '{ print $3, $4, $5 }'; }

# ink NAME: where the readout NAME differs from the main picture (its text), "left right"
# columns of the text inside the field, or "none".
ink() {
    local x y w h
    read -r x y w h <<<"${rects[$1]}"
    paste -d' ' <(harness_pixels "$shot" "${w}x$h+$((wx + x))+$((wy + y))") <(harness_pixels "$skin_dir/main.bmp" "${w}x$h+$x+$y") |
        awk '$3 != $8 || $4 != $9 || $5 != $10 { if (!n++ || $1 < l) l = $1; if ($1 > r) r = $1 }
             END { if (n) print l, r; else print "none" }'
}

# fits NAME...: each readout shows a text that keeps off its field's left and right edges.
fits() {
    local name x y w h l r
    seen=""
    for name; do
        read -r x y w h <<<"${rects[$name]}"
        read -r l r <<<"$(ink "$name")"
        [[ $l == none ]] && { seen+=" $name shows nothing;"; continue; }
        ((l > 0 && r < w - 1)) || seen+=" $name's text runs from column $l to $r of 0 to $((w - 1));"
    done
    [[ -z $seen ]]
}

# same NAME NAME: whether the two readouts show the same picture.
same() {
    local a b
    read -r x y w h <<<"${rects[$1]}"
    a=$(crop "$x" "$y" "$w" "$h")
    read -r x y w h <<<"${rects[$2]}"
    b=$(crop "$x" "$y" "$w" "$h")
    [[ $a == "$b" ]]
}

# shows_readouts X Y EQUAL: with the pointer at (X, Y), the readouts fit, and X and Y, and
# red, green and blue, are equal (EQUAL 1) or not (0).
shows_readouts() {
    harness_screenshot "$shot"
    fits MouseX MouseY Zoom cHTML cRed cGreen cBlue || return 1
    if (($3)); then
        same MouseX MouseY && same cRed cGreen && same cGreen cBlue || { seen=" the values are not equal"; return 1; }
    else
        ! same MouseX MouseY && ! same cRed cBlue || { seen=" the values do not differ"; return 1; }
    fi
}

expect_readouts() {
    xdotool mousemove "$1" "$2"
    harness_wait 5 shows_readouts "$@" || harness_fail "$skin, pointer at ($1, $2):$seen"
}

# The desktop shows through every transparent pixel of the skin; prints how many do not.
hidden_desktop() {
    paste -d' ' <(harness_pixels "$skin_dir/main.bmp" "${ww}x$wh+0+0") <(harness_pixels "$shot" "${ww}x$wh+$wx+$wy") \
        <(harness_pixels "$background" "${ww}x$wh+$wx+$wy") |
        awk -v trans="$trans" '$3 " " $4 " " $5 == trans { cut++; if ($8 != $13 || $9 != $14 || $10 != $15) n++ }
                               END { print (cut ? n + 0 : "no transparent pixel") }'
}

for skin; do
    skin_dir=$program_dir/Skins/$skin
    ini=$skin_dir/$skin.ini
    [[ -f $ini ]] || harness_fail "the skin $skin is not next to the program: $ini"
    ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
    trans=$(ini_fields Colors TransColor)
    declare -A rects=()
    for key in Exit Minimize Shade Move ZoomArea MouseX MouseY Zoom Color cHTML cRed cGreen cBlue Grid OnTop; do
        read -r x y w h _ < <(ini_fields General "$key")
        rects[$key]="$x $y $w $h"
    done

    start_with "$skin"
    read -r nw nh < <(ini_fields Window NormalSize)
    [[ "$ww $wh" == "$nw $nh" ]] || harness_fail "$skin: the window is ${ww}x$wh, the skin's NormalSize is ${nw}x$nh"
    harness_screenshot "$shot"
    hidden=$(hidden_desktop)
    [[ $hidden == 0 ]] || harness_fail "$skin: the desktop does not show where the skin is transparent: $hidden pixels"

    expect_readouts 640 640 1
    expect_readouts 1000 700 0

    # The knob, at 100 % now, dragged past its end: 1000 %, a wider text. A slider that
    # runs down goes up.
    read -r l r <<<"$(ink Zoom)"
    narrow=$((r - l))
    read -r sx sy tx ty _ _ _ _ kw kh < <(ini_fields General Slider)
    if ((ty != 0)); then
        harness_drag $((wx + sx + kw / 2)) $((wy + sy + ty - ty / 10 + kh / 2)) 0 $((-ty - 20))
    else
        harness_drag $((wx + sx + tx / 10 + kw / 2)) $((wy + sy + kh / 2)) $((tx + 20)) 0
    fi
    expect_readouts 640 640 1
    read -r l r <<<"$(ink Zoom)"
    ((r - l > narrow)) || harness_fail "$skin: the zoom readout did not grow to 1000 % after the drag"

    # Grid and On top switched on show the over picture; the Minimize button under the
    # pointer too, until the pointer crosses the bare window.
    read -r cx cy < <(centre Grid)
    xdotool mousemove "$cx" "$cy" click 1
    read -r cx cy < <(centre OnTop)
    sleep 0.6  # not a double-click with the one before
    xdotool mousemove "$cx" "$cy" click 1
    read -r cx cy < <(centre Minimize)
    xdotool mousemove "$cx" "$cy"
    expect_looks "$skin: Grid and On top switched on, Minimize under the pointer" Grid=over OnTop=over Minimize=over Exit=main
    if [[ -n ${HARNESS_SHOTS:-} ]]; then
        # At 500 % (a double-click on the knob, now at its 1000 % end), over the ring. The
        # pointer leaves the window first, so that no tooltip covers the knob.
        if ((ty != 0)); then read -r cx cy <<<"$((wx + sx + kw / 2)) $((wy + sy + kh / 2))"
        else read -r cx cy <<<"$((wx + sx + tx + kw / 2)) $((wy + sy + kh / 2))"; fi
        xdotool mousemove 598 598
        sleep 0.6
        xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 80 1
        xdotool mousemove 598 598
        sleep 0.5
        harness_screenshot "$shot"
        mkdir -p "$HARNESS_SHOTS"
        convert "$shot" -crop "$((ww + 24))x$((wh + 24))+$((wx - 12))+$((wy - 12))" +repage "$HARNESS_SHOTS/skin-${skin,,}.png"
    fi
    exit_program
    unset rects
done
echo "PASS: shipped skins ($*): size, shape, readouts, the over picture"
