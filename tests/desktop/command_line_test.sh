#!/usr/bin/env bash
# The program's own options, with no display: --version and --help (-h) answer on the
# standard output with status 0; an unknown option, an argument, or a Qt option without its
# value is told on the standard error with the usage, and the status is 2. Qt's options, with
# their values, are left to Qt: with them the program goes on to open its display, which is
# not there, so it ends as it does without a display.
#
# usage: command_line_test.sh path/to/lentix VERSION
set -euo pipefail

lentix=${1:?usage: command_line_test.sh path/to/lentix VERSION}
version=${2:?usage: command_line_test.sh path/to/lentix VERSION}
dir=$(mktemp -d "${TMPDIR:-/tmp}/lentix-command-line.XXXXXX")
trap 'rm -rf "$dir"' EXIT
# Nothing may reach the user's settings, whatever goes wrong.
export HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config

failed=()
# run ARGUMENT...: the program's status, standard output and standard error, with no display.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$lentix" "$@" >"$dir/out" 2>"$dir/err" || status=$?
    out=$(cat "$dir/out")
    err=$(cat "$dir/err")
}
fail() { failed+=("lentix $1: $2 (status $status, stdout '${out:0:200}', stderr '${err:0:200}')"); }

run --version
[[ $status == 0 && $out == "Lentix $version" && -z $err ]] || fail --version "not 'Lentix $version' alone"

run --help
help=$out
[[ $status == 0 && -z $err ]] || fail --help "not status 0 with nothing on stderr"
for want in 'Usage: lentix' '--version' '--pick' '-display NAME' 'settings.reg' 'Change Skin' 'Copy' 'Colour Format' \
    'Recent Colours' 'Hold' 'Pick Mode' 'wheel' 'Ctrl+Alt+C'; do
    [[ $help == *"$want"* ]] || fail --help "says nothing of '$want'"
done
run -h
[[ $status == 0 && $out == "$help" && -z $err ]] || fail -h "not the help of --help"

# refused ARGUMENTS LINE: the program ends with status 2, LINE then the usage on stderr.
refused() {
    local args=$1 line=$2
    run $args
    [[ $status == 2 && -z $out && $err == "$line"$'\n'"Usage: lentix "* ]] || fail "$args" "not status 2 with '$line' and the usage"
}
refused --bogus "lentix: unknown option '--bogus'"
refused -x "lentix: unknown option '-x'"
refused "-reverse --versions" "lentix: unknown option '--versions'"
refused Rdx6g.ini "lentix: unexpected argument 'Rdx6g.ini'"
refused -display "lentix: a value is missing after '-display'"

# Qt's options and their values pass: the options after them are still read, and with none
# of ours the program looks for its display. A display name that names no display at all,
# so that a program which went on could not show up on a desktop that happens to be there.
run -display not-a-display -style Fusion --version
[[ $status == 0 && $out == "Lentix $version" ]] || fail "-display not-a-display -style Fusion --version" "not the version"
no_display="lentix: cannot open an X display: DISPLAY is not set"
for args in "-style Fusion -reverse" "--style=Fusion --platformtheme gtk3 -widgetcount" "-name demo -qwindowtitle demo"; do
    run $args
    [[ $status == 1 && $err == "$no_display" ]] || fail "$args" "not the end without a display"
done

((${#failed[@]} == 0)) || { printf 'FAIL: %s\n' "${failed[@]}"; exit 1; }
echo "PASS: --version, --help and unknown options with no display; Qt's options left to Qt"
