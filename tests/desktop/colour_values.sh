# The program layer of the colour values' desktop tests, over harness.sh: the values stored
# before a start, the colour the copy hotkey copies at a point, the Colour Values menu.
# Needs: xclip.

# colour_values_store VALUE: the settings file holds "ColourValues"=VALUE for the next start.
colour_values_store() {
    local settings=$XDG_CONFIG_HOME/lentix/settings.reg
    mkdir -p "$(dirname "$settings")"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n"ColourValues"="%s"\n' "$1" >"$settings"
}

# colour_values_near HEX STEPS: whether the clipboard holds #RRGGBB within STEPS of HEX in
# every channel.
colour_values_near() {
    local got i d
    got=$(xclip -o -selection clipboard 2>/dev/null) || return 1
    [[ $got =~ ^#[0-9A-F]{6}$ ]] || return 1
    for i in 1 3 5; do
        d=$((16#${got:i:2} - 16#${1:i:2}))
        ((d <= $2 && d >= -$2)) || return 1
    done
}

# colour_values_copy X Y HEX WHY [STEPS]: the copy hotkey with the pointer at (X, Y) copies
# HEX, or a colour within STEPS of it in every channel (0 by default): a conversion through a
# profile, which holds its numbers in 16-bit fixed point, may be one step off the formula's.
colour_values_copy() {
    local x=$1 y=$2 want=$3 why=$4 steps=${5:-0}
    printf 'other' | xclip -selection clipboard
    harness_wait 10 bash -c '[[ $(xclip -o -selection clipboard) == other ]]' ||
        harness_fail "the test could not put its own text on the clipboard"
    # No --sync, which waits for a motion that never comes when the pointer is there already:
    # the server moves the pointer before it passes on the keys that follow.
    xdotool mousemove "$x" "$y" key ctrl+alt+c
    harness_wait 10 colour_values_near "$want" "$steps" ||
        harness_fail "$why: at ($x, $y) the copy gave '$(xclip -o -selection clipboard 2>&1)', not $want"
}

# colour_values_choose INI WINDOW PID KEY: the menu from the Move button, its Colour Values submenu, and the
# choice of access key KEY (s: As on the Screen, r: Converted to sRGB).
colour_values_choose() {
    local ini=$1 window=$2 pid=$3 key=$4 wx wy mx my
    read -r wx wy _ _ < <(harness_geometry "$window")
    read -r mx my _ < <(harness_ini "$ini" General Move | tr ',' ' ')
    xdotool mousemove --sync $((wx + mx + 4)) $((wy + my + 4)) click 3
    harness_find_popup "$pid"
    xdotool key v "$key"
    harness_wait 10 colour_values_no_popup "$pid" || harness_fail "the menu stayed open after its choice"
}

colour_values_no_popup() { ! harness_popup_of "$1" >/dev/null; }
