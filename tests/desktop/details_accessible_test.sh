#!/usr/bin/env bash
# The Colour Details window as a screen reader reads it, through AT-SPI on a private session
# bus: each value by its text with what it is as its description, each button with the line
# it acts on ("Copy #RRGGBB"), the swatches with their colours; and a button pressed through
# AT-SPI's action copies its line, as a click does.
#
# usage: details_accessible_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: details_accessible_test.sh path/to/lentix}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
command -v xclip >/dev/null || harness_fail "xclip is not installed"
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || harness_fail "AT-SPI's bus is not installed (package: at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    harness_fail "AT-SPI's Python binding is not installed (packages: python3-gi gir1.2-atspi-2.0)"

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"
# A session bus of the test's own, and AT-SPI's bus beside it.
harness_spawn dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$HARNESS_DIR/bus" 2>/dev/null
harness_wait 10 grep -q unix "$HARNESS_DIR/bus" || harness_fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$HARNESS_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
harness_spawn "$launcher" --launch-immediately 2>"$HARNESS_DIR/a11y.log"
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; }
harness_wait 10 a11y_bus || harness_fail "AT-SPI's bus does not answer"

xdotool mousemove 600 600
# As a desktop with a screen reader running has it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
xdotool key ctrl+alt+d
harness_wait 10 harness_has_window 'Colour Details' || harness_fail "Ctrl+Alt+D opens no window titled 'Colour Details'"

tree() { /usr/bin/python3 "$here/accessible_tree.py" lentix 'Colour Details' 2>/dev/null; }
reads() {
    local all want
    all=$(tree) || return 1
    for want in "$@"; do grep -qxF -- "$want" <<<"$all" || return 1; done
}
harness_wait 20 reads 'label|#1A2B3C|#RRGGBB' 'push button|Copy #RRGGBB|' 'label|rgb(26, 43, 60)|rgb(r, g, b)' \
    'label|14.43:1, AAA|Contrast' 'push button|Copy Contrast|' 'push button|Swap Text on background|' \
    'label|Colour #1A2B3C|' 'label|Reference #FFFFFF|' ||
    harness_fail "a screen reader does not read the lines: $(tree | tr '\n' ';')"
# A line without a button has none to read.
tree | grep -q '^push button| ' && harness_fail "a hidden button is named: $(tree | grep '^push button| ')"

printf 'nothing' | xclip -selection clipboard -i
/usr/bin/python3 "$here/accessible_tree.py" lentix 'Colour Details' press 'Copy rgb(r, g, b)' ||
    harness_fail "no button 'Copy rgb(r, g, b)' to press"
clipboard_is() { [[ $(xclip -selection clipboard -o 2>/dev/null) == "$1" ]]; }
harness_wait 10 clipboard_is 'rgb(26, 43, 60)' || harness_fail "the button pressed through AT-SPI copies '$(xclip -selection clipboard -o)'"
echo "PASS"
