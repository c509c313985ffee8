# The pieces of a desktop whose screen is shared through a portal, for the desktop tests
# that source it after tests/desktop/harness.sh (and call harness_init first): a session bus,
# a PipeWire daemon, the screen-cast producer, the test portal and a Wayland compositor
# without screencopy, each private to the test and stopped by its pid at the end.
#
# Needs: dbus-daemon (dbus-daemon), pipewire (pipewire-bin), xdg-desktop-portal for the
# real frontend,
# /usr/bin/python3 with dbus and gi (python3-dbus, python3-gi), dbus-send (dbus-bin).

PORTAL_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's Python, which has the D-Bus and GLib modules, whatever python3 comes first.
PORTAL_PYTHON=/usr/bin/python3

# An awk function, known(x, y): "r g b" of the producer's pattern at a desktop point.
PORTAL_KNOWN='function known(x, y) { return (x % 256) " " (y % 256) " " ((8 + 16 * int(x / 256) + int(y / 256)) % 256) }'

# portal_start_bus: a session bus of the test's own; exports DBUS_SESSION_BUS_ADDRESS.
portal_start_bus() {
    local tool
    for tool in dbus-daemon dbus-send pipewire; do
        command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: dbus-daemon dbus-bin pipewire-bin)"
    done
    "$PORTAL_PYTHON" -c 'import dbus, gi' 2>/dev/null || harness_fail "$PORTAL_PYTHON lacks dbus or gi (packages: python3-dbus python3-gi)"
    harness_spawn dbus-daemon --config-file="$PORTAL_DIR/session_bus.conf" --address="unix:path=$HARNESS_DIR/bus" \
        --nofork --nopidfile --nosyslog --print-address=3 3>"$HARNESS_DIR/bus.address" 2>"$HARNESS_DIR/bus.log"
    harness_wait 10 grep -q unix: "$HARNESS_DIR/bus.address" || harness_fail "dbus-daemon did not start: $(cat "$HARNESS_DIR/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$HARNESS_DIR/bus.address")
}

# portal_has_name NAME: whether someone owns NAME on the test's bus.
portal_has_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# portal_start_pipewire: a PipeWire daemon with its socket in XDG_RUNTIME_DIR.
portal_start_pipewire() {
    PORTAL_PIPEWIRE_SOCKET=$XDG_RUNTIME_DIR/pipewire-0
    # Kept off the session bus: PipeWire 0.3.65 started with one in its environment stops
    # answering its clients.
    harness_spawn env -u DBUS_SESSION_BUS_ADDRESS pipewire -c "$PORTAL_DIR/pipewire.conf" >"$HARNESS_DIR/pipewire.log" 2>&1
    # The socket is bound and listening at once.
    harness_wait 10 test -S "$PORTAL_PIPEWIRE_SOCKET" || harness_fail "pipewire did not start: $(cat "$HARNESS_DIR/pipewire.log")"
}

# portal_start_producer PRODUCER [--cursor-only] FORMAT X,Y,W,H...: one stream per monitor
# given, in that pixel format; waits until every stream can be linked.
portal_start_producer() {
    local producer=$1 options=()
    shift
    while [[ $1 == --* ]]; do
        options+=("$1")
        shift
    done
    local format=$1
    shift
    mkfifo "$HARNESS_DIR/producer.in"
    # Opened for reading and writing, so that neither side waits for the other to open it.
    exec {PORTAL_PRODUCER_FD}<>"$HARNESS_DIR/producer.in"
    PORTAL_PRODUCER_DONE=0
    # Not through harness_spawn: a command put in the background there reads /dev/null.
    "$producer" "${options[@]}" "$format" "$HARNESS_DIR/nodes" "$@" <"$HARNESS_DIR/producer.in" \
        >"$HARNESS_DIR/producer.out" 2>"$HARNESS_DIR/producer.log" &
    HARNESS_PIDS+=($!)
    harness_wait 10 test -s "$HARNESS_DIR/nodes" || harness_fail "the producer's streams did not start: $(cat "$HARNESS_DIR/producer.log")"
}

# portal_produce COMMAND: a command to the producer (see stream_producer.cpp), waited for.
portal_produce() {
    echo "$*" >&"$PORTAL_PRODUCER_FD"
    PORTAL_PRODUCER_DONE=$((PORTAL_PRODUCER_DONE + 1))
    harness_wait 10 portal_producer_did "$PORTAL_PRODUCER_DONE" ||
        harness_fail "the producer did not do '$*': $(cat "$HARNESS_DIR/producer.log")"
}

portal_producer_did() { (($(grep -c '^done$' "$HARNESS_DIR/producer.out") >= $1)); }

# portal_check_buffers_back: fails when the consumer kept one of the producer's buffers (a
# desktop short of buffers drops pointer updates).
portal_check_buffers_back() {
    ! grep -q '^held' "$HARNESS_DIR/producer.out" ||
        harness_fail "the program kept buffers of the streams $(grep '^held' "$HARNESS_DIR/producer.out" | sort | uniq -c | tr '\n' ' ')"
}

# portal_node INDEX: the node id of monitor INDEX's stream.
portal_node() { awk -v i="$1" 'NR == i + 1 { print $1 }' "$HARNESS_DIR/nodes"; }

# portal_start_service [--frontend]: the test portal on the test's bus; its calls go to
# $PORTAL_LOG. With --frontend it is a backend, and the desktop's real portal
# (xdg-desktop-portal, with its permission store) fronts it.
portal_start_service() {
    PORTAL_LOG=$HARNESS_DIR/portal.log
    : >"$PORTAL_LOG"
    local mode=() name=org.freedesktop.portal.Desktop
    if [[ ${1:-} == --frontend ]]; then
        mode=(--backend)
        name=org.freedesktop.impl.portal.desktop.lentixtest
    fi
    harness_spawn "$PORTAL_PYTHON" "$PORTAL_DIR/test_portal.py" "${mode[@]}" "$HARNESS_DIR/nodes" "$PORTAL_PIPEWIRE_SOCKET" "$PORTAL_LOG" \
        2>"$HARNESS_DIR/portal.err"
    harness_wait 10 portal_has_name "$name" || harness_fail "the test portal did not start: $(cat "$HARNESS_DIR/portal.err")"
    PORTAL_CONTROL_NAME=$name
    [[ ${1:-} == --frontend ]] || return 0

    local frontend=/usr/libexec/xdg-desktop-portal store=/usr/libexec/xdg-permission-store
    [[ -x $frontend && -x $store ]] || harness_fail "the portal frontend is not installed (package: xdg-desktop-portal)"
    harness_spawn "$store" 2>"$HARNESS_DIR/store.log"
    harness_wait 10 portal_has_name org.freedesktop.impl.portal.PermissionStore ||
        harness_fail "the permission store did not start: $(cat "$HARNESS_DIR/store.log")"
    # The frontend takes the backends named for the desktop in XDG_CURRENT_DESKTOP.
    mkdir -p "$HARNESS_DIR/portals"
    cat >"$HARNESS_DIR/portals/lentixtest.portal" <<PORTAL
[portal]
DBusName=org.freedesktop.impl.portal.desktop.lentixtest
Interfaces=org.freedesktop.impl.portal.ScreenCast;org.freedesktop.impl.portal.Screenshot;
UseIn=lentixtest
PORTAL
    XDG_DESKTOP_PORTAL_DIR=$HARNESS_DIR/portals XDG_CURRENT_DESKTOP=lentixtest harness_spawn "$frontend" 2>"$HARNESS_DIR/frontend.log"
    harness_wait 10 portal_has_name org.freedesktop.portal.Desktop ||
        harness_fail "the portal frontend did not start: $(cat "$HARNESS_DIR/frontend.log")"
}

# portal_control METHOD [DBUS-SEND ARGUMENT...]: steers the test portal (see test_portal.py).
portal_control() {
    local method=$1
    shift
    dbus-send --session --print-reply --dest="$PORTAL_CONTROL_NAME" /org/lentix/TestPortal \
        "org.lentix.TestPortal.$method" "$@" >/dev/null || harness_fail "the test portal refused $method"
}

# portal_calls CALL: the test portal's log lines of CALL, one JSON object a line.
portal_calls() { grep "\"call\": \"$1\"" "$PORTAL_LOG" || true; }

# portal_start_compositor COMPOSITOR: the Wayland compositor without screencopy; exports
# WAYLAND_DISPLAY.
portal_start_compositor() {
    harness_spawn "$1" >"$HARNESS_DIR/compositor.out" 2>"$HARNESS_DIR/compositor.log"
    harness_wait 10 test -s "$HARNESS_DIR/compositor.out" ||
        harness_fail "the bare compositor did not start: $(cat "$HARNESS_DIR/compositor.log")"
    export WAYLAND_DISPLAY=$(head -n1 "$HARNESS_DIR/compositor.out")
    [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || harness_fail "no Wayland socket $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
}
