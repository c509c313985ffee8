#!/usr/bin/env bash
# lentix.exe --version, --help and a mistake under Wine, instead of the program: in the
# console of cmd that started it, in the file its output goes to, and in a message box when
# it has neither; the status is 0, or 2 with the usage for an unknown option.
#
# usage: command_line_test.sh path/to/lentix.exe path/to/lentix_window_probe.exe VERSION
set -euo pipefail

usage="usage: command_line_test.sh path/to/lentix.exe path/to/lentix_window_probe.exe VERSION"
lentix=${1:?$usage}
probe=${2:?$usage}
version=${3:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
command -v script >/dev/null || harness_fail "script is not installed (package: bsdutils)"

harness_init
wine_init
harness_start_x 1024x768x24
wine_prefix

usage_line='Usage: lentix [--help] [--version] [--pick] [--quit]'
settings_key='HKEY_CURRENT_USER\Software\Orvek Software\Lentix'
# has TEXT LINE: whether one of TEXT's lines is LINE.
has() { tr -d '\r' <<<"$1" | grep -qxF -- "$2"; }

# --- Into a file -----------------------------------------------------------------------------

out=$HARNESS_DIR/out.txt
# Bounded: a lentix.exe that starts the program instead would not end.
timeout "$(harness_seconds 30)" wine "$lentix" --version >"$out" || harness_fail "--version into a file ended with status $?"
has "$(cat "$out")" "Lentix $version" || harness_fail "--version wrote '$(cat "$out")' into the file"
status=0
timeout "$(harness_seconds 30)" wine "$lentix" --bogus 2>"$out" || status=$?
[[ $status == 2 ]] || harness_fail "an unknown option ended with status $status, not 2"
has "$(cat "$out")" "lentix: unknown option '--bogus'" && has "$(cat "$out")" "$usage_line" ||
    harness_fail "an unknown option wrote '$(cat "$out")'"

# --- In the console of cmd -------------------------------------------------------------------

# A terminal of its own (script), so that cmd has a console and lentix.exe's output has
# nowhere to go but that console.
batch=$HARNESS_DIR/commands.bat
printf '@echo off\r\n"%s" --version\r\necho status %%errorlevel%%\r\n"%s" --help\r\necho status %%errorlevel%%\r\n' \
    "$(wine_path "$lentix")" "$(wine_path "$lentix")" >"$batch"
console=$(timeout "$(harness_seconds 60)" script -qec "wine cmd /c $(printf '%q' "$(wine_path "$batch")")" /dev/null </dev/null |
    sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g') || harness_fail "cmd with lentix.exe did not end: $console"
for line in "Lentix $version" "status 0" "$usage_line" "  --quit         end the running Lentix, which saves its settings first"; do
    has "$console" "$line" || harness_fail "the console shows no line '$line': $console"
done
[[ $console == *"$settings_key"* ]] || harness_fail "the help does not say where the settings are: $console"
[[ $console != *-display* ]] || harness_fail "the Windows help tells of X11's -display: $console"

# --- In a message box ------------------------------------------------------------------------

texts() { wine "$probe" Lentix text 2>/dev/null | tr -d '\r'; }
box_says() { has "$(texts)" "$1"; }
# box ARGUMENT LINE STATUS: lentix.exe ARGUMENT with no console shows LINE in a box, starts
# no program window, and ends with STATUS once the box is answered.
box() {
    harness_spawn wine "$lentix" "$1" </dev/null >/dev/null 2>&1
    local pid=$HARNESS_LAST_PID status=0
    harness_wait 30 box_says "$2" || harness_fail "lentix.exe $1 shows no box saying '$2': $(texts | tr '\n' '|')"
    harness_screenshot "$HARNESS_DIR/shot.png"
    harness_keep_shot "$HARNESS_DIR/shot.png" "box${1//-/_}"
    [[ -z $(harness_windows_titled ':: Lentix ::') ]] || harness_fail "lentix.exe $1 started the program"
    wine "$probe" Lentix press OK || harness_fail "the box of lentix.exe $1 has no OK button"
    wait "$pid" || status=$?
    [[ $status == "$3" ]] || harness_fail "lentix.exe $1 ended with status $status, not $3"
}
box --version "Lentix $version" 0
box --help "--quit: end the running Lentix, which saves its settings first" 0
box --bogus "lentix: unknown option '--bogus'" 2

echo "PASS: lentix.exe --version, --help and an unknown option under Wine, in a file, in cmd's console and in a box, with status 0 or 2"
