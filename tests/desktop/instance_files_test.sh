#!/usr/bin/env bash
# The single instance's lock and socket without XDG_RUNTIME_DIR: they go in a folder of the
# user's alone in the temporary folder (lentix-UID, mode 0700), never in the settings folder,
# a second start still hands over through them, and the program removes both as it ends, by
# its Exit button or by SIGTERM. A folder of that name that is not the user's alone is
# refused: the files go in the settings folder instead, and are removed there too.
#
# usage: instance_files_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: instance_files_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"

ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
read -r ex ey ew eh _ < <(harness_ini "$ini" General Exit | tr ',' ' ')
title=':: Lentix ::'

harness_init
unset XDG_RUNTIME_DIR
export TMPDIR=$HARNESS_DIR/tmp
mkdir -p "$TMPDIR"
private=$TMPDIR/lentix-$(id -u)
config=$XDG_CONFIG_HOME/lentix
harness_start_x 1024x768x24
harness_start_wm

# instance_files FOLDER: the program's lock and socket files in FOLDER, one a line.
instance_files() { find "$1" -mindepth 1 -maxdepth 1 -name 'lentix-*' -printf '%f\n' 2>/dev/null | sort; }

# expect_none FOLDER WHEN: FOLDER holds no lock or socket file of the program.
expect_none() {
    [[ -z $(instance_files "$1") ]] || harness_fail "$2 $1 holds: $(instance_files "$1" | tr '\n' ' ')"
}

has_socket() {
    local file
    for file in "$1"/lentix-*.socket; do [[ -S $file ]] && return 0; done
    return 1
}

# start_first FOLDER: starts the program and waits for its window and its socket in FOLDER;
# its standard error goes to $HARNESS_DIR/first.err.
start_first() {
    harness_spawn "$lentix" 2>"$HARNESS_DIR/first.err"
    first=$HARNESS_LAST_PID
    harness_find_window "$title"
    harness_wait 10 has_socket "$1" || harness_fail "no socket in $1; it holds: $(ls -la "$1" 2>&1)"
}

# second_start_hands_over WHAT: a second start ends with status 0, which it does only when
# the running program answered it.
second_start_hands_over() {
    local status=0
    timeout "$(harness_seconds 20)" "$lentix" 2>"$HARNESS_DIR/second.err" || status=$?
    ((status == 0)) || harness_fail "$1: the second start ended with status $status: $(cat "$HARNESS_DIR/second.err")"
}

# wait_ended WHAT: the first start ends with status 0.
wait_ended() {
    local status=0
    wait "$first" || status=$?
    ((status == 0)) || harness_fail "$1: the program ended with status $status"
}

# The private folder: made as the user's alone, holding the files while the program runs.
start_first "$private"
[[ $(stat -c '%a %u %F' "$private") == "700 $(id -u) directory" ]] ||
    harness_fail "the private folder is $(stat -c '%a %u %F' "$private")"
[[ $(instance_files "$private" | sed 's/^lentix-[^.]*//' | tr '\n' ' ') == ".lock .socket " ]] ||
    harness_fail "the private folder holds: $(instance_files "$private" | tr '\n' ' ')"
expect_none "$config" "while the program runs,"
second_start_hands_over "with the private folder"
harness_find_window "$title"
read -r wx wy _ < <(harness_geometry "$HARNESS_WINDOW")
xdotool mousemove --sync $((wx + ex + ew / 2)) $((wy + ey + eh / 2)) click 1
wait_ended "by its Exit button"
expect_none "$private" "after Exit"
expect_none "$config" "after Exit"

# Ended by SIGTERM, it leaves nothing either, and the next start runs.
start_first "$private"
kill -TERM "$first"
wait_ended "by SIGTERM"
expect_none "$private" "after SIGTERM"

# A folder of that name open to others is refused, and left as it was.
chmod 755 "$private"
start_first "$config"
grep -q "not a folder of this user's alone" "$HARNESS_DIR/first.err" ||
    harness_fail "the program did not say why it refused the folder: $(cat "$HARNESS_DIR/first.err")"
expect_none "$private" "refused,"
[[ $(stat -c '%a' "$private") == 755 ]] || harness_fail "the refused folder's mode became $(stat -c '%a' "$private")"
second_start_hands_over "with the files in the settings folder"
kill -TERM "$first"
wait_ended "by SIGTERM, with the files in the settings folder"
expect_none "$config" "after SIGTERM"
echo "PASS: the instance's files in a private folder without XDG_RUNTIME_DIR, removed at the end; one open to others refused"
