# A headless sway with XWayland for tests of the real executable on a wlroots desktop: outputs
# of known sizes, the known picture on them, a pointer and a keyboard the test drives, and
# screenshots of the outputs with grim. Source it after tests/desktop/harness.sh's path is
# known, call sway_init, then sway_start; everything started is stopped by its pid when the
# test exits (harness_stop).
#
# sway refuses to run as root: as root, it runs as nobody (setpriv) with a runtime folder of
# its own, and lets root's X clients onto its XWayland. The test's own clients reach it by the
# sockets' full paths, so that they keep their own XDG_RUNTIME_DIR.
#
# Needs: sway, xwayland, grim, swaymsg, xhost (x11-xserver-utils) and setpriv (util-linux)
# when run as root, and what tests/desktop/harness.sh needs.

. "$(dirname "${BASH_SOURCE[0]}")/../desktop/harness.sh"

# An awk function, known(x, y): "r g b" of the picture lentix_test_picture shows at (x, y) of
# the desktop (tests/wayland/known_picture.h), black beyond the outputs, which the caller
# gives as the awk variable "outputs" ("x y w h;x y w h", as sway_output_rects prints).
SWAY_KNOWN='function known(x, y,   n, i, o, r) {
    n = split(outputs, r, ";")
    for (i = 1; i <= n; i++) {
        split(r[i], o, " ")
        if (x >= o[1] && y >= o[2] && x < o[1] + o[3] && y < o[2] + o[4])
            return (x % 256) " " (y % 256) " " (255 - (int(x / 256) % 16 + 16 * (int(y / 256) % 16)))
    }
    return "0 0 0"
}'

sway_init() {
    local tool
    harness_init
    for tool in sway swaymsg grim Xwayland; do
        command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: sway xwayland grim)"
    done
    SWAY_DIR=$HARNESS_DIR/sway
    mkdir -p "$SWAY_DIR/run"
    SWAY_AS=()
    if [[ $(id -u) -eq 0 ]]; then
        command -v setpriv >/dev/null || harness_fail "setpriv is not installed (package: util-linux)"
        command -v xhost >/dev/null || harness_fail "xhost is not installed (package: x11-xserver-utils)"
        SWAY_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        # nobody reaches its folder through the test's, but reads nothing else of it.
        chmod 711 "$HARNESS_DIR"
        chown -R nobody:nogroup "$SWAY_DIR"
    fi
    chmod 700 "$SWAY_DIR/run"
}

# sway_start [WIDTHxHEIGHT]: sway with one output, HEADLESS-1, of that size (1920x1080 by
# default) at (0, 0), XWayland started at once, X windows floating where they place
# themselves. Exports WAYLAND_DISPLAY, SWAYSOCK and DISPLAY (XWayland's).
sway_start() {
    local mode=${1:-1920x1080} allow_root=""
    # As root the X clients are root's, which XWayland lets in only once told.
    ((${#SWAY_AS[@]})) && allow_root="xhost +si:localuser:root >/dev/null && "
    cat >"$SWAY_DIR/config" <<EOF
xwayland force
default_border none
default_floating_border none
focus_follows_mouse no
output HEADLESS-1 mode $mode position 0 0
for_window [shell="xwayland"] floating enable
exec sh -c '${allow_root}printenv DISPLAY >"\$XDG_RUNTIME_DIR/display.new" && mv "\$XDG_RUNTIME_DIR/display.new" "\$XDG_RUNTIME_DIR/display"'
EOF
    chmod 644 "$SWAY_DIR/config"
    harness_spawn env -i PATH="$PATH" HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR/run" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${SWAY_AS[@]}" sway -c "$SWAY_DIR/config" >"$SWAY_DIR/sway.log" 2>&1
    SWAY_PID=$HARNESS_LAST_PID
    harness_wait 20 sway_sockets_ready || harness_fail "sway did not start: $(tail -n 20 "$SWAY_DIR/sway.log")"
    export WAYLAND_DISPLAY SWAYSOCK
    WAYLAND_DISPLAY=$(ls "$SWAY_DIR"/run/wayland-[0-9]* | grep -v '\.lock$' | head -n 1)
    SWAYSOCK=$(ls "$SWAY_DIR"/run/sway-ipc.*.sock | head -n 1)
    harness_wait 20 test -s "$SWAY_DIR/run/display" ||
        harness_fail "sway started no XWayland: $(tail -n 20 "$SWAY_DIR/sway.log")"
    export DISPLAY
    DISPLAY=$(cat "$SWAY_DIR/run/display")
    harness_wait 20 harness_x_ready || harness_fail "XWayland on $DISPLAY does not answer: $(tail -n 20 "$SWAY_DIR/sway.log")"
    harness_wait 10 sway_has_output HEADLESS-1 "0 0 ${mode/x/ }" ||
        harness_fail "HEADLESS-1 is not $mode at (0, 0): $(sway_output_rects)"
}

sway_sockets_ready() {
    kill -0 "$SWAY_PID" || return 1
    compgen -G "$SWAY_DIR/run/wayland-[0-9]" >/dev/null && compgen -G "$SWAY_DIR/run/sway-ipc.*.sock" >/dev/null &&
        SWAYSOCK=$(ls "$SWAY_DIR"/run/sway-ipc.*.sock | head -n 1) swaymsg -t get_version >/dev/null
}

# sway_output_rects: "name x y w h" of each active output, one a line.
sway_output_rects() {
    swaymsg -r -t get_outputs | python3 -c '
import json, sys
for o in json.load(sys.stdin):
    if o.get("active"):
        r = o["rect"]
        print(o["name"], r["x"], r["y"], r["width"], r["height"])'
}

# sway_outputs: the outputs as SWAY_KNOWN takes them ("x y w h;x y w h").
sway_outputs() { sway_output_rects | awk '{ printf "%s%s %s %s %s", (NR > 1 ? ";" : ""), $2, $3, $4, $5 }'; }

sway_has_output() { sway_output_rects | grep -qx "$1 $2"; }

# sway_add_output WIDTHxHEIGHT X Y [SCALE]: a new headless output of that many pixels at
# (X, Y) of the desktop, at that scale (1 by default), so that on the desktop it is SCALE
# times smaller; sets SWAY_OUTPUT to its name.
sway_add_output() {
    local before scale=${4:-1} logical
    before=$(sway_output_rects | awk '{ print $1 }')
    swaymsg -q create_output || harness_fail "sway made no output"
    harness_wait 10 sway_new_output "$before" >/dev/null || harness_fail "no new output is listed: $(sway_output_rects)"
    SWAY_OUTPUT=$(sway_new_output "$before")
    swaymsg -q output "$SWAY_OUTPUT" mode "$1" scale "$scale" position "$2" "$3" || harness_fail "sway could not place $SWAY_OUTPUT"
    logical="$((${1%x*} / scale)) $((${1#*x} / scale))"
    harness_wait 10 sway_has_output "$SWAY_OUTPUT" "$2 $3 $logical" ||
        harness_fail "$SWAY_OUTPUT is not $1 at scale $scale at ($2, $3): $(sway_output_rects)"
}

sway_new_output() {
    local name
    name=$(sway_output_rects | awk '{ print $1 }' | grep -vxF "$1" | head -n 1)
    [[ -n $name ]] && echo "$name"
}

# sway_show_picture PICTURE_CLIENT [--changing]: the known picture on every output, once sway
# has drawn it everywhere.
sway_show_picture() {
    harness_spawn "$@" >"$SWAY_DIR/picture.out" 2>"$SWAY_DIR/picture.err"
    SWAY_PICTURE_PID=$HARNESS_LAST_PID
    harness_wait 20 grep -qx shown "$SWAY_DIR/picture.out" ||
        harness_fail "the picture is not shown: $(cat "$SWAY_DIR/picture.err")"
}

# sway_start_input INPUT_CLIENT: a pointer and a keyboard on sway's seat, which sway_input
# drives. Start it after the outputs are in place: it spreads its moves over their extent.
sway_start_input() {
    local width height
    read -r width height < <(sway_output_rects | awk '{ r = $2 + $4; b = $3 + $5; if (r > w) w = r; if (b > h) h = b } END { print w, h }')
    mkfifo "$SWAY_DIR/input.in"
    # Opened for reading and writing, the pipe keeps a writer and opens without waiting.
    exec {SWAY_INPUT_FD}<>"$SWAY_DIR/input.in"
    # Not through harness_spawn: a command put in the background reads nothing but /dev/null
    # unless its own line says otherwise.
    "$1" "$width" "$height" <"$SWAY_DIR/input.in" >"$SWAY_DIR/input.out" 2>&1 &
    HARNESS_PIDS+=($!)
    SWAY_INPUT_DONE=0
    harness_wait 10 grep -qx ready "$SWAY_DIR/input.out" ||
        harness_fail "the virtual pointer and keyboard are not there: $(cat "$SWAY_DIR/input.out")"
}

# sway_input COMMAND...: one command of lentix_test_input (move X Y, click left|right,
# key NAME), once sway has handled it.
sway_input() {
    echo "$*" >&"$SWAY_INPUT_FD"
    SWAY_INPUT_DONE=$((SWAY_INPUT_DONE + 1))
    harness_wait 10 sway_input_handled || harness_fail "sway did not take '$*': $(tail -n 3 "$SWAY_DIR/input.out")"
}

sway_input_handled() { (($(grep -cx done "$SWAY_DIR/input.out") >= SWAY_INPUT_DONE)); }

# The desktop harness's screenshots are of XWayland's root, which holds only the X windows
# here: what the outputs show instead, the desktop's coordinates being the root's. Before
# sway starts, a script may use an Xvfb of its own (the benchmark).
harness_screenshot() {
    if [[ -n ${SWAY_PID:-} ]]; then
        sway_screenshot "$1"
    else
        import -window root "$1"
    fi
}

# sway_screenshot PICTURE [X Y W H]: what the outputs show (of that rectangle of the desktop),
# a pixel for each of the desktop's: an output at a larger scale comes out smaller.
sway_screenshot() {
    if (($# == 5)); then
        grim -s 1 -g "$2,$3 $4x$5" "$1"
    else
        grim -s 1 "$1"
    fi
}
