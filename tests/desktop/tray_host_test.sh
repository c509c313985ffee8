#!/usr/bin/env bash
# The tray icon behind a StatusNotifierItem host, as KDE's and GNOME's extensions run one: the
# program's icon registers with the host's watcher, and a right press the host sends is a
# D-Bus call, answered at once, after which the popup menu opens. A burst of such calls while
# the menu is open is answered too, and leaves one menu.
#
# usage: tray_host_test.sh path/to/lentix
set -euo pipefail

lentix=${1:?usage: tray_host_test.sh path/to/lentix}
. "$(dirname "$0")/harness.sh"
bus_conf=$(cd "$(dirname "$0")/../portal" && pwd)/session_bus.conf
watcher=$(cd "$(dirname "$0")" && pwd)/status_notifier_watcher.py
python=/usr/bin/python3
for tool in dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: dbus-daemon dbus-bin)"
done
"$python" -c 'import dbus, gi' 2>/dev/null || harness_fail "$python lacks dbus or gi (packages: python3-dbus python3-gi)"

harness_init
harness_start_x 1024x768x24
harness_start_wm

# A session bus of the test's own, and the host's watcher on it.
harness_spawn dbus-daemon --config-file="$bus_conf" --address="unix:path=$HARNESS_DIR/bus" \
    --nofork --nopidfile --nosyslog --print-address=3 3>"$HARNESS_DIR/bus.address" 2>"$HARNESS_DIR/bus.log"
harness_wait 10 grep -q unix: "$HARNESS_DIR/bus.address" || harness_fail "dbus-daemon did not start: $(cat "$HARNESS_DIR/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$HARNESS_DIR/bus.address")
harness_spawn "$python" "$watcher" "$HARNESS_DIR/items" 2>"$HARNESS_DIR/watcher.log"
watching() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}
harness_wait 10 watching || harness_fail "the watcher did not start: $(cat "$HARNESS_DIR/watcher.log")"

harness_spawn "$lentix"
lentix_pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'
harness_wait 10 test -s "$HARNESS_DIR/items" || harness_fail "the tray icon did not register with the host"
item=$(head -n1 "$HARNESS_DIR/items")

# item_call METHOD: the host's call of the item, which must be answered within five seconds.
item_call() {
    dbus-send --session --print-reply --reply-timeout="$(harness_seconds 5000)" --dest="$item" /StatusNotifierItem \
        "org.kde.StatusNotifierItem.$1" int32:500 int32:400 >/dev/null 2>"$HARNESS_DIR/call.err" ||
        harness_fail "the item did not answer $1: $(cat "$HARNESS_DIR/call.err")"
}
# popups: how many popup menus of the program are shown.
popups() {
    local w count=0
    for w in $(xdotool search --onlyvisible --pid "$lentix_pid"); do
        xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
        xwininfo -children -id "$w" | grep -q '^ *Parent window id: .*(the root window)' && count=$((count + 1))
    done
    echo "$count"
}

item_call ContextMenu
harness_find_popup "$lentix_pid"
harness_screenshot "$HARNESS_DIR/menu.png"
harness_keep_shot "$HARNESS_DIR/menu.png" tray-host-menu
for _ in $(seq 10); do item_call ContextMenu; done
[[ $(popups) == 1 ]] || harness_fail "a burst of right presses left $(popups) popup menus, not one"
xdotool key Escape
no_popup() { [[ $(popups) == 0 ]]; }
harness_wait 10 no_popup || harness_fail "Escape did not close the popup menu"
harness_has_window ':: Lentix ::' || harness_fail "the main window went"
echo "PASS"
