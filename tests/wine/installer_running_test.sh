#!/usr/bin/env bash
# The installer and the uninstaller under Wine with Lentix running. The silent reinstall ends
# the running program, which saves its settings, and puts the new lentix.exe in place; the
# interactive one says first that Lentix will be closed. An install into another folder
# (/D=) removes the install it replaces. A Lentix that does not answer stops both the
# installer and the uninstaller with a status other than 0, and the install stays whole,
# its uninstall entry and shortcut with it; so does a lentix.exe that something else holds.
# The uninstaller ends a running Lentix and removes every file it installed.
#
# usage: installer_running_test.sh path/to/Lentix-VERSION-setup.exe path/to/Lentix-VERSION-win64.zip VERSION path/to/lentix_window_probe.exe
set -euo pipefail

usage="usage: installer_running_test.sh path/to/Lentix-VERSION-setup.exe path/to/Lentix-VERSION-win64.zip VERSION path/to/lentix_window_probe.exe"
setup=${1:?$usage}
zip=${2:?$usage}
version=${3:?$usage}
probe=${4:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
. "$here/install_layer.sh"
[[ -f $setup && -f $zip ]] || harness_fail "the installer or the zip is missing: $setup $zip"
zip=$(realpath "$zip")

harness_init
wine_init
# No menu entries on the host's desktop for the shortcuts the installer makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
harness_start_x 1024x768x24
wine_prefix
install_layer_init

unpacked=$HARNESS_DIR/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || harness_fail "cannot unpack $zip"
portable=$unpacked/Lentix-$version
expected=$( (files_in "$portable"; echo Uninstall.exe) | LC_ALL=C sort)
title=':: Lentix ::'
# Away from Wine's notification area at the top-left corner, in twips (15 to the pixel).
wine reg add "$settings_key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$settings_key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"

wine "$setup" /S || harness_fail "the first silent install ended with status $?"
[[ $(files_in "$install_dir") == "$expected" ]] || harness_fail "the first install holds: $(files_in "$install_dir" | tr '\n' ' ')"

# An older lentix.exe in the install: the installed one and a byte more, which the loader never
# reads, so that the new one is told from it.
older=$HARNESS_DIR/older-lentix.exe
make_older() {
    cat "$install_dir/lentix.exe" <(printf x) >"$older"
    cp "$older" "$install_dir/lentix.exe"
}
# Starts the installed lentix.exe and waits for its window; lentix_pid is its process.
start_installed() {
    harness_spawn wine "$install_dir/lentix.exe"
    lentix_pid=$HARNESS_LAST_PID
    harness_find_window "$title"
}
# A process that ended stays a zombie until the shell waits for it.
gone() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
expect_ended() {
    harness_wait 20 gone "$lentix_pid" || harness_fail "$1: the running Lentix is still there"
    wait "$lentix_pid" 2>/dev/null || true
}
# The running program writes its settings as it ends: one taken away comes back.
forget_program_path() {
    wine reg delete "$settings_key" /v ProgramPath /f >/dev/null 2>&1 || true  # none before the first exit
    ! registry_value "$settings_key" ProgramPath >/dev/null || harness_fail "cannot delete ProgramPath"
}
expect_settings_saved() {
    [[ $(registry_value "$settings_key" ProgramPath) == "$1" ]] ||
        harness_fail "$2: the program did not save its settings as it ended (ProgramPath '$(registry_value "$settings_key" ProgramPath)')"
}
expect_new_program() {
    cmp -s "$portable/lentix.exe" "$1/lentix.exe" || harness_fail "$2: the installed lentix.exe is not the new one"
    [[ $(files_in "$1") == "$expected" ]] || harness_fail "$2: the install folder holds: $(files_in "$1" | tr '\n' ' ')"
}

# --- The silent reinstall over a running Lentix ----------------------------------------------

make_older
start_installed
forget_program_path
status=0
wine "$setup" /S || status=$?
[[ $status == 0 ]] || harness_fail "the silent reinstall over a running Lentix ended with status $status"
expect_ended "after the silent reinstall"
expect_new_program "$install_dir" "after the silent reinstall"
expect_settings_saved "$install_win" "the silent reinstall"

# --- The interactive reinstall over a running Lentix -----------------------------------------

make_older
start_installed
# The wizard's title ends in a space, which its message boxes' lacks.
wizard="Lentix $version Setup "
box="Lentix $version Setup"
# texts TITLE: the texts in the installer's window of that title, on one line.
texts() { wine "$probe" "$1" text 2>/dev/null | tr -d '\r' | tr '\n' '|'; }
# press TITLE LABEL: clicks the button once it is there.
press() { harness_wait 30 wine "$probe" "$1" press "$2" || harness_fail "the installer shows no button '$2': $(texts "$1")"; }
says() { wine "$probe" "$1" text 2>/dev/null | tr -d '\r' | grep -qxF "$2"; }
harness_spawn wine "$setup"
setup_pid=$HARNESS_LAST_PID
press "$wizard" "I Agree"
press "$wizard" Install
harness_wait 30 says "$box" "Lentix is running and will be closed." ||
    harness_fail "the installer did not say that Lentix will be closed: $(texts "$box")"
harness_screenshot "$HARNESS_DIR/shot.png"
harness_keep_shot "$HARNESS_DIR/shot.png" interactive-close
! gone "$lentix_pid" || harness_fail "the running Lentix ended before the box was answered"
press "$box" OK
harness_wait 30 says "$wizard" "Start Lentix" || harness_fail "the installer did not reach its last page: $(texts "$wizard")"
# Unticked: the test checks the files, not a new start.
press "$wizard" "Start Lentix"
press "$wizard" Finish
status=0
wait "$setup_pid" || status=$?
[[ $status == 0 ]] || harness_fail "the interactive reinstall ended with status $status"
expect_ended "after the interactive reinstall"
expect_new_program "$install_dir" "after the interactive reinstall"

# --- An install into another folder replaces the one before ----------------------------------

# No space: Wine would quote the argument, and NSIS reads /D= only unquoted.
other_win='C:\Apps\Lentix'
other_dir=$(unix_path "$other_win")
wine "$setup" /S "/D=$other_win" || harness_fail "the silent install into $other_win ended with status $?"
expect_new_program "$other_dir" "after the install into $other_win"
[[ ! -e $install_dir ]] || harness_fail "the install in $install_win stays beside the one in $other_win: $(files_in "$install_dir" | tr '\n' ' ')"
[[ $(registry_value "$uninstall_key" InstallLocation) == "$other_win" ]] ||
    harness_fail "the uninstall entry names '$(registry_value "$uninstall_key" InstallLocation)', not $other_win"
strings -a "$shortcut" | grep -qiF "$other_win\\lentix.exe" || harness_fail "the shortcut does not point to $other_win\\lentix.exe"
install_win=$other_win
install_dir=$other_dir

# --- A Lentix that does not answer -----------------------------------------------------------

# The uninstaller, run from a copy of itself in its install's place (as it does by itself) so
# that Wine returns its status.
uninstall() {
    local copy=$HARNESS_DIR/uninstaller/Uninstall.exe
    mkdir -p "$(dirname "$copy")"
    cp "$install_dir/Uninstall.exe" "$copy"
    wine "$copy" /S "_?=$install_win"
}
make_older
start_installed
# Stopped, it takes no more messages, as a hung program does.
kill -STOP "$lentix_pid"
status=0
wine "$setup" /S || status=$?
((status != 0)) || harness_fail "the silent install over a Lentix that does not answer ended with status 0"
cmp -s "$older" "$install_dir/lentix.exe" || harness_fail "the failed install replaced lentix.exe"
status=0
uninstall || status=$?
((status != 0)) || harness_fail "the uninstall of a Lentix that does not answer ended with status 0"
[[ -f $install_dir/lentix.exe && -f $install_dir/Uninstall.exe && -e $shortcut ]] ||
    harness_fail "the failed uninstall left: $(files_in "$install_dir" | tr '\n' ' '); the shortcut $([[ -e $shortcut ]] && echo stays || echo is gone)"
registry_value "$uninstall_key" DisplayName >/dev/null || harness_fail "the failed uninstall removed the uninstall entry"
kill -CONT "$lentix_pid"
# Answering again, it ends at lentix.exe --quit.
wine "$install_dir/lentix.exe" --quit || harness_fail "lentix.exe --quit ended with status $?"
expect_ended "after lentix.exe --quit"
wine "$install_dir/lentix.exe" --quit || harness_fail "lentix.exe --quit with no Lentix running ended with status $?"

# --- A file in use, with no Lentix to close --------------------------------------------------

# lentix.exe --help shows its box from the install folder, which holds lentix.exe open.
harness_spawn wine "$install_dir/lentix.exe" --help </dev/null >/dev/null 2>&1
help_pid=$HARNESS_LAST_PID
harness_wait 30 says Lentix 'Usage: lentix [--help] [--version] [--pick] [--quit]' || harness_fail "lentix.exe --help shows no box"
status=0
wine "$setup" /S || status=$?
((status != 0)) || harness_fail "the silent install with lentix.exe in use ended with status 0"
status=0
uninstall || status=$?
((status != 0)) || harness_fail "the uninstall with lentix.exe in use ended with status 0"
[[ -f $install_dir/lentix.exe && -f $install_dir/Uninstall.exe && -e $shortcut ]] ||
    harness_fail "the uninstall that could not remove lentix.exe left: $(files_in "$install_dir" | tr '\n' ' '); the shortcut $([[ -e $shortcut ]] && echo stays || echo is gone)"
registry_value "$uninstall_key" DisplayName >/dev/null || harness_fail "the uninstall that could not remove lentix.exe removed the uninstall entry"
press Lentix OK
wait "$help_pid" || harness_fail "lentix.exe --help ended with status $?"
# What the failed uninstall removed comes back.
wine "$setup" /S || harness_fail "the silent install after the failures ended with status $?"
expect_new_program "$install_dir" "after the failures"

# --- The uninstall while Lentix runs ---------------------------------------------------------

start_installed
forget_program_path
status=0
uninstall || status=$?
[[ $status == 0 ]] || harness_fail "the uninstall while Lentix runs ended with status $status"
expect_ended "after the uninstall"
[[ ! -e $install_dir && ! -e $shortcut ]] ||
    harness_fail "after the uninstall the folder holds: $(files_in "$install_dir" 2>/dev/null | tr '\n' ' '); the shortcut $([[ -e $shortcut ]] && echo stays || echo is gone)"
! registry_value "$uninstall_key" DisplayName >/dev/null || harness_fail "the uninstall left the uninstall entry"
expect_settings_saved "$install_win" "the uninstall"

echo "PASS: the installer and the uninstaller under Wine with Lentix running (silent and interactive reinstalls put the new lentix.exe in place after the program saved its settings; /D= replaces the install elsewhere; a Lentix that does not answer fails both with the install whole; the uninstall closes it and removes everything)"
