# The real program on the portal's desktop, for the tests that source it after harness.sh
# and portal_harness.sh: its start, what its view and swatch show, the token it keeps.
#
# The desktop's monitors are "x y w h" lines in PORTAL_MONITORS (the producer's, by default
# the two of portal_view_test.sh); PORTAL_FILL0, when set (RRGGBB), is what the first
# monitor shows instead of the pattern.

PORTAL_MONITORS=${PORTAL_MONITORS:-"0 0 1024 768
1024 0 640 480"}

# portal_start_desktop [--frontend] PRODUCER COMPOSITOR FORMAT MONITOR...: the desktop the
# program runs on: a private Xvfb with jwm for its windows, the session bus, PipeWire, the
# producer's streams (FORMAT, a monitor each, as portal_start_producer takes them), the test
# portal (behind the real frontend with --frontend) and the compositor without screencopy.
portal_start_desktop() {
    local service=()
    [[ $1 == --frontend ]] && { service=(--frontend); shift; }
    local producer=$1 compositor=$2
    shift 2
    harness_start_x 1664x768x24
    harness_start_wm
    portal_start_bus
    portal_start_pipewire
    portal_start_producer "$producer" "$@"
    portal_start_service "${service[@]}"
    portal_start_compositor "$compositor"
}

# portal_start_lentix LENTIX [SECONDS]: starts the program and waits for its main window (up
# to SECONDS, 15 unless given); sets LENTIX_PID, LENTIX_WINDOW and its geometry (wx wy ww wh),
# and the skin's view and swatch.
portal_start_lentix() {
    local skin_dir=$(dirname "$1")/Skins/Rdx6g
    # The X11 pointer stays away from the window: the program must not take it for the
    # desktop's.
    xdotool mousemove 1650 300
    harness_spawn "$1"
    LENTIX_PID=$HARNESS_LAST_PID
    harness_wait "${2:-15}" harness_has_window ':: Lentix ::' || harness_fail "the program's window did not appear"
    harness_find_window ':: Lentix ::'
    LENTIX_WINDOW=$HARNESS_WINDOW
    read -r wx wy ww wh < <(harness_geometry "$LENTIX_WINDOW")
    portal_zoom=$(harness_ini "$skin_dir/Rdx6g.ini" General ZoomArea | cut -d, -f1-4 | tr ',' ' ')
    portal_swatch=$(harness_ini "$skin_dir/Rdx6g.ini" General Color | cut -d, -f1-4 | tr ',' ' ')
    portal_move=$(harness_ini "$skin_dir/Rdx6g.ini" General Move | cut -d, -f1-4 | tr ',' ' ')
}

# portal_lentix_runs: whether the program is still running.
portal_lentix_runs() { kill -0 "$LENTIX_PID" 2>/dev/null; }

# portal_stop_lentix: ends the program as the desktop does (SIGTERM), waits for its end.
portal_stop_lentix() {
    kill -TERM "$LENTIX_PID"
    harness_wait 10 portal_lentix_gone || harness_fail "the program did not end on SIGTERM"
    wait "$LENTIX_PID" 2>/dev/null || true
}

portal_lentix_gone() { ! portal_lentix_runs; }

# portal_stored_token: the restore token in the program's settings, empty for none.
portal_stored_token() {
    local settings=$XDG_CONFIG_HOME/lentix/settings.reg
    [[ -f $settings ]] || return 0
    sed -n 's/^"ScreenCastToken"="\(.*\)"\r\{0,1\}$/\1/p' "$settings"
}

portal_token_is() { [[ $(portal_stored_token) == "$1" ]]; }

# An awk check of a screenshot of the window (x y r g b lines) against the view and swatch
# for the pointer at (cx, cy) on the desktop at 100 %, black off the monitors; prints one
# line for each part wrong.
portal_view_check='
    function monitor(x, y,   i, m) {
        for (i = 1; i <= nm; i++) {
            split(mon[i], m, " ")
            if (x >= m[1] && y >= m[2] && x < m[1] + m[3] && y < m[2] + m[4]) return i
        }
        return 0
    }
    function desktop(x, y,   i) {
        i = monitor(x, y)
        if (i == 0) return "0 0 0"
        return (i == 1 && fill != "") ? fill : known(x, y)
    }
    function expect(what, x, y, want) {
        if ((x " " y) in shot && shot[x " " y] == want) return
        if (!(what in bad)) first[what] = "(" x "," y ") is " shot[x " " y] ", not " want
        bad[what]++
    }
    { shot[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        nm = split(monitors, mon, "\n")
        split(zoom, z, " ")
        for (j = 0; j < z[4]; j++) for (i = 0; i < z[3]; i++)
            expect("view", z[1] + i, z[2] + j, desktop(cx - int(z[3] / 2) + i, cy - int(z[4] / 2) + j))
        # Off every monitor the program knows no colour, and the swatch shows none.
        split(swatch, s, " ")
        if (monitor(cx, cy) > 0) for (j = 0; j < s[4]; j++) for (i = 0; i < s[3]; i++) expect("swatch", s[1] + i, s[2] + j, desktop(cx, cy))
        for (what in bad) print what ": " bad[what] " pixels wrong, first " first[what]
    }'

# portal_check_view X Y WHY [FILL0]: waits until the window shows the desktop around (X, Y);
# says what is wrong otherwise (WHY names the case) and fails.
portal_check_view() {
    local fill=""
    [[ -n ${4:-} ]] && fill="$((16#${4:0:2})) $((16#${4:2:2})) $((16#${4:4:2}))"
    harness_wait 10 portal_shows_view "$1" "$2" "$fill" && return 0
    echo "pointer at ($1, $2), $3:"
    echo "$portal_report"
    harness_keep_shot "$HARNESS_DIR/view.png" "view-$1-$2"
    return 1
}

portal_shows_view() {
    harness_screenshot "$HARNESS_DIR/view.png"
    portal_report=$(harness_pixels "$HARNESS_DIR/view.png" "${ww}x$wh+$wx+$wy" |
        awk -v cx="$1" -v cy="$2" -v fill="$3" -v monitors="$PORTAL_MONITORS" -v zoom="$portal_zoom" \
            -v swatch="$portal_swatch" "$PORTAL_KNOWN $portal_view_check")
    [[ -z $portal_report ]]
}

# portal_notice_says PATTERN: waits for the program's notice (a box titled "Lentix"), checks
# that its text, read from the X selection, matches the glob PATTERN, and closes it with OK.
# Needs $selection_text, the program that prints the selection.
portal_notice_says() {
    local box x y w h px py text
    harness_find_window Lentix
    box=$HARNESS_WINDOW
    read -r x y w h < <(harness_geometry "$box")
    harness_screenshot "$HARNESS_DIR/box.png"
    harness_keep_shot "$HARNESS_DIR/box.png" notice
    # The text lies right of the icon and above the button.
    read -r px py < <(harness_pixels "$HARNESS_DIR/box.png" "$((w - 70))x$((h - 40))+$((x + 60))+$y" |
        awk '$3 + $4 + $5 < 200 { print $1, $2; exit }')
    [[ -n ${px:-} ]] || harness_fail "the notice shows no text"
    xdotool mousemove --sync $((x + 60 + px)) $((y + py)) click --repeat 3 --delay 80 1
    harness_wait 5 portal_selection_matches "$1" || harness_fail "the notice says:
$("$selection_text" || true)
which does not match: $1"
    xdotool key Return
    harness_wait_gone Lentix
    # Away from the window again.
    xdotool mousemove 1650 300
}

portal_selection_matches() { [[ $("$selection_text") == $1 ]]; }

# portal_menu KEY: opens the program's menu from its Move button and chooses the item whose
# access key is KEY.
portal_menu() {
    local mx my mw mh
    read -r mx my mw mh <<<"$portal_move"
    xdotool mousemove $((wx + mx + mw / 2)) $((wy + my + mh / 2)) mousedown 3 sleep 0.1 mouseup 3
    harness_find_popup "$LENTIX_PID"
    xdotool key "$1"
    harness_wait 10 portal_no_popup || harness_fail "the menu did not close after '$1'"
    xdotool mousemove 1650 300
}

portal_no_popup() { ! harness_popup_of "$LENTIX_PID" >/dev/null; }
