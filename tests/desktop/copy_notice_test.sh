#!/usr/bin/env bash
# A copy by the hotkey with the window in the tray is told by a desktop notification, through
# a notification server of the test's own on a private session bus, in the copy format's text;
# a copy with the window in sight is not, and without a server the copy goes on in silence.
# A hotkey setting that is no key combination is told in one box at the start, the default
# serves, and the exit writes every hotkey, that one as the user wrote it.
#
# usage: copy_notice_test.sh path/to/lentix path/to/lentix_selection_text
set -euo pipefail

lentix=${1:?usage: copy_notice_test.sh path/to/lentix path/to/lentix_selection_text}
selection_text=${2:?usage: copy_notice_test.sh path/to/lentix path/to/lentix_selection_text}
. "$(dirname "$0")/harness.sh"
. "$(dirname "$0")/error_box.sh"
bus_conf=$(cd "$(dirname "$0")/../portal" && pwd)/session_bus.conf
server=$(cd "$(dirname "$0")" && pwd)/notification_server.py
python=/usr/bin/python3
for tool in xclip dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: xclip dbus-daemon dbus-bin)"
done
"$python" -c 'import dbus, gi' 2>/dev/null || harness_fail "$python lacks dbus or gi (packages: python3-dbus python3-gi)"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini

harness_init
harness_start_x 1024x768x24
harness_start_wm
convert -size 1024x768 xc:'#1A2B3C' -fill '#C0FFEE' -draw 'rectangle 800,0 1023,767' "$HARNESS_DIR/plain.png"
harness_set_background "$HARNESS_DIR/plain.png"

# A session bus of the test's own, and the server on it.
harness_spawn dbus-daemon --config-file="$bus_conf" --address="unix:path=$HARNESS_DIR/bus" \
    --nofork --nopidfile --nosyslog --print-address=3 3>"$HARNESS_DIR/bus.address" 2>"$HARNESS_DIR/bus.log"
harness_wait 10 grep -q unix: "$HARNESS_DIR/bus.address" || harness_fail "dbus-daemon did not start: $(cat "$HARNESS_DIR/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$HARNESS_DIR/bus.address")
notices=$HARNESS_DIR/notices
: >"$notices"
harness_spawn "$python" "$server" "$notices" 2>"$HARNESS_DIR/server.log"
server_pid=$HARNESS_LAST_PID
server_runs() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}
harness_wait 10 server_runs || harness_fail "the notification server did not start: $(cat "$HARNESS_DIR/server.log")"

settings=$XDG_CONFIG_HOME/lentix/settings.reg
mkdir -p "$(dirname "$settings")"
cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Orvek Software\Lentix]
"CopyFormat"="rgb(r, g, b)"
"HotkeyHold"="Ctrl+Alt+"
REG

xdotool mousemove 600 400
harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
box=none
expect_box 'The setting "HotkeyHold" holds "Ctrl+Alt+", which is not a key combination; Lentix uses Ctrl+Alt+H instead.'
harness_find_window ':: Lentix ::'
window=$HARNESS_WINDOW
read -r wx wy _ _ < <(harness_geometry "$window")

clipboard_is() { [[ $(xclip -o -selection clipboard) == "$1" ]]; }
# copy_at X Y TEXT: Ctrl+Alt+C with the pointer at (X, Y) puts TEXT on the clipboard.
copy_at() {
    printf 'other' | xclip -selection clipboard
    harness_wait 10 clipboard_is other || harness_fail "the test could not put its own text on the clipboard"
    # The hotkey reads the pixel under the pointer at the press.
    xdotool mousemove "$1" "$2" key ctrl+alt+c
    harness_wait 10 clipboard_is "$3" ||
        harness_fail "Ctrl+Alt+C at ($1, $2) left '$(xclip -o -selection clipboard 2>&1)' on the clipboard, not '$3'"
}

# 1. In sight the readout tells of the copy, and naming the format.
copy_at 900 400 'rgb(192, 255, 238)'
harness_screenshot "$HARNESS_DIR/copied.png"
harness_keep_shot "$HARNESS_DIR/copied.png" copy_notice_readout

# 2. In the tray a notification says what was copied. The one in sight, had it been told,
# would have come first on the same connection.
read -r nx ny nw nh _ < <(harness_ini "$ini" General Minimize | tr ',' ' ')
xdotool mousemove --sync $((wx + nx + nw / 2)) $((wy + ny + nh / 2)) click 1
window_hidden() { xwininfo -id "$window" | grep -q 'Map State: IsUnMapped'; }
harness_wait 10 window_hidden || harness_fail "Minimize did not hide the window"
copy_at 100 400 'rgb(26, 43, 60)'
told() { [[ -s $notices ]]; }
harness_wait 10 told || harness_fail "no notification came for the copy in the tray"
expected='{"app": "Lentix", "replaces": 0, "summary": "Copied rgb(26, 43, 60)", "body": ""}'
[[ $(cat "$notices") == "$expected" ]] || harness_fail "the notifications were:
$(cat "$notices")
not only:
$expected"

# 3. The next replaces it.
copy_at 900 400 'rgb(192, 255, 238)'
twice() { (($(wc -l <"$notices") == 2)); }
harness_wait 10 twice || harness_fail "no second notification came: $(cat "$notices")"
expected='{"app": "Lentix", "replaces": 1, "summary": "Copied rgb(192, 255, 238)", "body": ""}'
[[ $(tail -n1 "$notices") == "$expected" ]] || harness_fail "the second notification was $(tail -n1 "$notices"), not $expected"

# 4. Without a server the copy goes on, and nothing is told.
kill "$server_pid"
harness_wait 10 eval '! server_runs' || harness_fail "the notification server did not leave the bus"
copy_at 100 400 'rgb(26, 43, 60)'
harness_lacks_window "$error_title" || harness_fail "a box opened for the copy without a notification server"
kill -0 "$lentix_pid" || harness_fail "the program ended after a copy without a notification server"

kill -TERM "$lentix_pid"
status=0
wait "$lentix_pid" || status=$?
((status == 0)) || harness_fail "after SIGTERM the program exited with status $status"
for value in '"HotkeyCopy"="Ctrl+Alt+C"' '"HotkeyHold"="Ctrl+Alt+"' '"HotkeyPick"="Ctrl+Alt+P"' '"CopyNotice"="True"'; do
    grep -qxF "$value" "$settings" || harness_fail "$value is not in the settings file:
$(cat "$settings")"
done
echo "PASS: a copy in the tray is told by a notification; the hotkey settings told, kept and written"
