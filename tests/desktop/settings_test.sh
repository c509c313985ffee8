#!/usr/bin/env bash
# The settings survive on the real desktop: a stored place and "OnTop" are applied at start
# (the window manager's above state, without taking the keyboard from another window); the
# end by SIGTERM writes every value, keeps those the program does not know and is read back
# by the next start; a place off every monitor comes back onto the screen. A settings file
# that is a FIFO or a link to /dev/zero is neither waited for nor read: the program starts
# with its defaults, leaves it as it is, says so once and still ends on SIGTERM.
#
# usage: settings_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: settings_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

harness_init
harness_start_x 1024x768x24
harness_start_wm
program_dir=$(cd "$(dirname "$lentix")" && pwd -P)
settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
cat >"$settings" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]
"ProgramPath"="$program_dir"
"LastCoordX"="3000"
"LastCoordY"="1500"
"OnTop"="True"
"Grid"="False"
"Answer"=dword:0000002a

[HKEY_CURRENT_USER\\Software\\Someone Else]
"Keep"="this"
REG

# Another client has the keyboard; nothing Lentix does may take it.
harness_spawn xmessage -geometry +600+400 -name other "another application"
other_pid=$HARNESS_LAST_PID
harness_find_window other
other=$HARNESS_WINDOW
xdotool mousemove --sync 650 420 click 1
harness_wait 10 bash -c "xprop -root _NET_ACTIVE_WINDOW | grep -q $(printf '0x%x' "$other")" ||
    harness_fail "the other client did not get the focus"

# start_lentix: starts the program and sets window, and x y w h of its place.
start_lentix() {
    harness_spawn "$lentix"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    window=$HARNESS_WINDOW
    read -r x y w h < <(harness_geometry "$window")
}

# stop_lentix SIGNAL: ends the program as the desktop does and waits for it to exit.
stop_lentix() {
    kill -"$1" "$lentix_pid"
    local status=0
    wait "$lentix_pid" || status=$?
    ((status == 0)) || harness_fail "after SIG$1 the program exited with status $status"
}

expect_place() {
    [[ "$x $y" == "$1 $2" ]] || harness_fail "$3: the window is at ($x, $y), not ($1, $2)"
}

expect_above() {
    local state
    state=$(xprop -id "$window" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_ABOVE* ]] || harness_fail "$1: the window is not kept above the others: $state"
    xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$other")" ||
        harness_fail "$1: the other client lost the keyboard: $(xprop -root _NET_ACTIVE_WINDOW)"
}

expect_stored() {
    grep -qxF "\"$1\"=\"$2\"" "$settings" || harness_fail "\"$1\" is not \"$2\" in the settings file:
$(cat "$settings")"
}

start_lentix
expect_place 200 100 "stored place (3000, 1500 twips)"
expect_above "stored OnTop True"

stop_lentix TERM
expect_stored ProgramPath "$program_dir"
expect_stored LastCoordX 3000
expect_stored LastCoordY 1500
expect_stored OnTop True
expect_stored Grid False
expect_stored CurrentSkinPath "$program_dir/Skins/Rdx6g"
expect_stored CurrentSkinFile Rdx6g.ini
expect_stored DefaultSkinPath "$program_dir/Skins/Rdx6g"
expect_stored DefaultSkinFile Rdx6g.ini
grep -qxF '"Answer"=dword:0000002a' "$settings" || harness_fail "a value the program does not know was lost"
grep -qxF '"Keep"="this"' "$settings" || harness_fail "another key was lost"
[[ $(stat -c %a "$settings") == 600 ]] || harness_fail "the settings file is readable by others"

start_lentix
expect_place 200 100 "the next start, from the file the program wrote"
expect_above "the next start"
stop_lentix TERM

# A place on a monitor that is gone: the window comes back onto the screen.
sed -i 's/^"LastCoordX"=.*/"LastCoordX"="60000"/' "$settings"
start_lentix
((x + w <= 1024 && x >= 0 && y == 100)) || harness_fail "a place off the screen was kept: ($x, $y)"
stop_lentix HUP

# not_a_file WHAT: with the settings file made by the rest of the line, the program starts at
# the default place, ends on SIGTERM and leaves the file's place as it found it.
not_a_file() {
    local what=$1 said
    shift
    rm -f "$settings"
    "$@"
    harness_spawn "$lentix" 2>"$HARNESS_DIR/stderr"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window ':: Lentix ::'
    window=$HARNESS_WINDOW
    read -r x y w h < <(harness_geometry "$window")
    expect_place 0 0 "$what: the default place"
    stop_lentix TERM
    said=$(grep '^Lentix: the settings file' "$HARNESS_DIR/stderr" || true)
    [[ $said == "Lentix: the settings file $settings is not a regular file; it is left as it is and the settings will not be saved." ]] ||
        harness_fail "$what: the program said, of its settings: $said"
    [[ $(ls -A "$(dirname "$settings")") == settings.reg ]] ||
        harness_fail "$what: the settings folder holds $(ls -A "$(dirname "$settings")")"
}
not_a_file "a FIFO" mkfifo "$settings"
[[ -p $settings ]] || harness_fail "the FIFO was replaced"
not_a_file "a link to /dev/zero" ln -s /dev/zero "$settings"
[[ $(readlink "$settings") == /dev/zero ]] || harness_fail "the link to /dev/zero was replaced"
kill "$other_pid"

echo "PASS: settings (stored place and OnTop without taking the focus, saved at SIGTERM with unknown values kept, read back, off-screen place, a FIFO and a link to /dev/zero left alone)"
