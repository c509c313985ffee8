# A virtual desktop for tests of the real executable: Xvfb on a display no other test uses,
# jwm with a tray and our own minimal configuration, screenshots and pixel reads.
# Source it, call harness_init, then start what the test needs; everything started through
# it is stopped by its pid when the test exits.
#
# Needs: Xvfb (xvfb), jwm, xdotool, import/convert/display (imagemagick), xprop and
# xwininfo (x11-utils); for the tests of scaled windows, xrandr and xrdb (x11-xserver-utils)
# and tesseract (tesseract-ocr, tesseract-ocr-eng).

HARNESS_PIDS=()
# LENTIX_TIMEOUT_SCALE (1 by default, decimals allowed) stretches the bound of every wait at
# once, for a slow or busy machine; the waits end as soon as what they wait for is there.
HARNESS_TIMEOUT_SCALE=${LENTIX_TIMEOUT_SCALE:-1}

harness_fail() {
    echo "FAIL: $*"
    exit 1
}

harness_init() {
    local tool
    [[ $HARNESS_TIMEOUT_SCALE =~ ^[0-9]+(\.[0-9]+)?$ && ! $HARNESS_TIMEOUT_SCALE =~ ^[0.]+$ ]] ||
        harness_fail "LENTIX_TIMEOUT_SCALE is '$HARNESS_TIMEOUT_SCALE', not a positive number such as 2 or 1.5"
    for tool in Xvfb jwm xdotool import convert display xprop xwininfo; do
        command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: xvfb jwm xdotool imagemagick x11-utils)"
    done
    HARNESS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lentix-desktop.XXXXXX")
    # The program and the window manager write their settings here, never to the user's.
    export HOME=$HARNESS_DIR/home XDG_CONFIG_HOME=$HARNESS_DIR/home/.config XDG_RUNTIME_DIR=$HARNESS_DIR/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The program reads the screen through the Wayland compositor these name: a test run from
    # a Wayland session must read its own X server, until the test starts a compositor itself.
    unset WAYLAND_DISPLAY WAYLAND_SOCKET
    trap harness_stop EXIT
    trap 'exit 1' INT TERM
}

# Starts a command in the background and remembers its pid for harness_stop.
harness_spawn() {
    "$@" &
    HARNESS_PIDS+=($!)
    HARNESS_LAST_PID=$!
}

harness_stop() {
    local i
    for ((i = ${#HARNESS_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${HARNESS_PIDS[i]}" 2>/dev/null || true
        wait "${HARNESS_PIDS[i]}" 2>/dev/null || true
    done
    HARNESS_PIDS=()
    [[ -n ${HARNESS_DIR:-} ]] && rm -rf "$HARNESS_DIR"
}

# harness_seconds SECONDS: the bound SECONDS stretched by LENTIX_TIMEOUT_SCALE, for a wait
# that is not harness_wait's (such as timeout's).
harness_seconds() { awk -v s="$1" -v k="$HARNESS_TIMEOUT_SCALE" 'BEGIN { print s * k }'; }

# harness_wait SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails after SECONDS times ten tries, stretched by LENTIX_TIMEOUT_SCALE. Counted in tries, not
# by the clock, so that a check made slow by a busy machine (a screenshot, a Wine program)
# leaves the program under test as many chances as on an idle one.
harness_wait() {
    local tries
    tries=$(awk -v s="$1" -v k="$HARNESS_TIMEOUT_SCALE" 'BEGIN { t = int(s * k * 10 + 0.5); print (t < 1 ? 1 : t) }')
    shift
    until "$@" 2>/dev/null; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# harness_start_x [WIDTHxHEIGHTxDEPTH [XVFB OPTION...]]: Xvfb picks a free display itself
# (-displayfd), so tests running side by side never share one. Exports DISPLAY.
# HARNESS_4K: the screen of a HiDPI panel, for harness_start_x.
# -noreset: by default the server resets when its last client leaves, and a program started
# during that reset cannot connect; a test that starts the program several times needs it.
harness_start_x() {
    local screen=${1:-1024x768x24}
    shift || true
    harness_spawn Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$HARNESS_DIR/display" 2>"$HARNESS_DIR/xvfb.log"
    harness_wait 10 grep -q '[0-9]' "$HARNESS_DIR/display" || harness_fail "Xvfb did not start: $(cat "$HARNESS_DIR/xvfb.log")"
    export DISPLAY=:$(head -n1 "$HARNESS_DIR/display")
    # The server says its number once it listens; a client that cannot talk to it yet (or at
    # all) is told here, with the server's own log, rather than as a client's failure later.
    harness_wait 10 harness_x_ready ||
        harness_fail "Xvfb on $DISPLAY does not answer: $(cat "$HARNESS_DIR/xvfb.log")"
}

HARNESS_4K=3840x2160x24

# harness_split_monitors LEFT RIGHT: the screen becomes two monitors side by side, each half
# as wide, named LEFT and RIGHT (RandR monitors, which Qt takes for its screens and names).
harness_split_monitors() {
    command -v xrandr >/dev/null || harness_fail "xrandr is not installed (package: x11-xserver-utils)"
    local width height half
    read -r width height < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
    half=$((width / 2))
    # The millimetres keep 96 dpi, so that nothing but the scale factors tells the halves apart.
    xrandr --setmonitor "$1" "$half/$((half * 254 / 960))x$height/$((height * 254 / 960))+0+0" screen >/dev/null ||
        harness_fail "xrandr could not make the monitor $1"
    xrandr --setmonitor "$2" "$((width - half))/$(((width - half) * 254 / 960))x$height/$((height * 254 / 960))+$half+0" none >/dev/null ||
        harness_fail "xrandr could not make the monitor $2"
    harness_wait 10 harness_has_monitors "$1" "$2" || harness_fail "the monitors $1 and $2 are not listed: $(xrandr --listmonitors)"
}

harness_has_monitors() {
    local listed
    listed=$(xrandr --listmonitors)
    [[ $listed == *"Monitors: 2"* && $listed == *" $1 "* && $listed == *" $2 "* ]]
}

# harness_set_dpi DPI: the desktop's font DPI (Xft.dpi in the X resources), as a desktop's
# settings set it.
harness_set_dpi() {
    command -v xrdb >/dev/null || harness_fail "xrdb is not installed (package: x11-xserver-utils)"
    echo "Xft.dpi: $1" | xrdb -merge - || harness_fail "xrdb could not set Xft.dpi"
    [[ $(xrdb -query) == *"Xft.dpi:"*"$1"* ]] || harness_fail "the X resources do not hold Xft.dpi: $1"
}

# harness_ocr PICTURE [TESSERACT OPTION...]: the text tesseract reads in PICTURE, one line
# per line it found.
harness_ocr() {
    command -v tesseract >/dev/null || harness_fail "tesseract is not installed (packages: tesseract-ocr tesseract-ocr-eng)"
    local picture=$1
    shift
    tesseract "$picture" - "$@" 2>/dev/null
}

# harness_start_wm [--no-dock]: starts jwm with a tray at the bottom (a task list and the
# notification area, none with --no-dock) and no background, so that a picture put on the
# root window stays visible.
harness_start_wm() {
    harness_write_jwmrc "${1:-}"
    harness_spawn jwm -f "$HARNESS_DIR/jwmrc"
    harness_wait 10 harness_wm_ready || harness_fail "jwm did not start on $DISPLAY; the server's log: $(cat "$HARNESS_DIR/xvfb.log")"
}

# harness_restart_wm [--no-dock]: the running jwm reads its configuration again, with the
# notification area or without it, so the area's host starts or quits while programs run.
harness_restart_wm() {
    harness_write_jwmrc "${1:-}"
    jwm -restart
}

harness_write_jwmrc() {
    local dock="<Dock/>"
    [[ $1 == --no-dock ]] && dock=""
    cat >"$HARNESS_DIR/jwmrc" <<EOF
<?xml version="1.0"?>
<JWM>
  <Tray x="0" y="-1" height="24" autohide="off">
    <TaskList maxwidth="200"/>
    $dock
  </Tray>
  <Desktops width="1" height="1"/>
  <FocusModel>click</FocusModel>
</JWM>
EOF
}

harness_x_ready() { xprop -root -len 0 _NET_SUPPORTED >/dev/null; }

harness_wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]]; }

# harness_set_background PICTURE: the root window shows PICTURE at its top-left corner.
harness_set_background() {
    # display exits with 1 even when it succeeds, so the root is looked at instead.
    display -window root "$1" || true
    harness_screenshot "$HARNESS_DIR/root.png"
    [[ $(harness_pixel "$HARNESS_DIR/root.png" 1 1) == $(harness_pixel "$1" 1 1) ]] ||
        harness_fail "could not put $1 on the root window"
}

# harness_find_window NAME: sets HARNESS_WINDOW to the viewable window titled exactly NAME.
harness_find_window() {
    harness_wait 15 harness_has_window "$1" || harness_fail "no window titled '$1' appeared"
    HARNESS_WINDOW=$(harness_windows_titled "$1" | awk "NR == 1")
}

# harness_windows_titled NAME: the viewable windows titled exactly NAME, which may hold the
# brackets and dots of a regular expression.
harness_windows_titled() {
    local pattern
    pattern=$(printf '%s' "$1" | sed 's/[][\\.^$*+?(){}|]/\\&/g')
    xdotool search --onlyvisible --name "^$pattern\$" || true
}

harness_has_window() { [[ -n $(harness_windows_titled "$1") ]]; }

# harness_wait_gone NAME: waits until no viewable window is titled exactly NAME.
harness_wait_gone() { harness_wait 10 harness_lacks_window "$1" || harness_fail "the window titled '$1' is still shown"; }

harness_lacks_window() { ! harness_has_window "$1"; }

# harness_find_popup PID: sets HARNESS_WINDOW to the viewable override-redirect window of
# process PID (its popup menu) once one is shown.
harness_find_popup() {
    harness_wait 10 harness_popup_of "$1" >/dev/null || harness_fail "no popup menu of process $1 appeared"
    HARNESS_WINDOW=$(harness_popup_of "$1")
}

# A tray icon is override-redirect too, but lies inside the notification area, not on the root.
harness_popup_of() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1"); do
        xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
        xwininfo -children -id "$w" | grep -q '^ *Parent window id: .*(the root window)' && echo "$w" && return 0
    done
    return 1
}

# harness_is_active WINDOW: whether the window manager names WINDOW the active window.
harness_is_active() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *"# $(printf '0x%x' "$1")" ]]; }

# harness_has_keyboard WINDOW: whether the keyboard's input goes to WINDOW. jwm names a
# window that a click raised the active one even when the window takes no keyboard input.
harness_has_keyboard() { [[ $(xdotool getwindowfocus) == "$1" ]]; }

# harness_geometry WINDOW: "x y width height" of the window's client area on the screen.
harness_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

harness_screenshot() { import -window root "$1"; }

# harness_keep_shot PICTURE NAME: with HARNESS_SHOTS set to a folder, keeps a copy of the
# picture there as NAME.png, for a person to look at.
harness_keep_shot() {
    [[ -n ${HARNESS_SHOTS:-} ]] || return 0
    mkdir -p "$HARNESS_SHOTS"
    cp "$1" "$HARNESS_SHOTS/$2.png"
}

# An awk function, known(x, y): "r g b" of the picture harness_known_picture draws, black
# beyond it. Pixel (x, y) is (x mod 256, y mod 256, 8 + 64 (x div 256) + 16 (y div 256)), so
# that a view shifted by one pixel in any direction shows other colours.
HARNESS_KNOWN='function known(x, y) {
    if (x < 0 || y < 0 || x >= 1024 || y >= 768) return "0 0 0"
    return (x % 256) " " (y % 256) " " (8 + 64 * int(x / 256) + 16 * int(y / 256))
}'

# harness_known_picture FILE: writes that 1024 x 768 picture.
harness_known_picture() {
    awk "$HARNESS_KNOWN"' BEGIN { print "P3 1024 768 255"; for (y = 0; y < 768; y++) for (x = 0; x < 1024; x++) print known(x, y) }' |
        convert ppm:- "$1"
}

# An awk program that checks the main window's picture ("x y r g b" lines, read after the
# skin's picture at scale n) with the pointer at (cx, cy): the skin's picture enlarged n times
# outside the elements, the known desktop where the skin is transparent, the screen around
# the pointer device pixel for device pixel over the whole zoom view, and the colour under it
# in the swatch. Its variables: n, wx, wy, cx, cy, trans, elements (the skin's rectangles,
# ";"-separated), zoom and swatch, and ww and wh where the skin's picture is larger than the
# window; with $HARNESS_KNOWN before it. One line for each failed check.
HARNESS_WINDOW_CHECK='
    function inside(x, y, r,   f) { split(r, f, " "); return x >= f[1] * n && y >= f[2] * n && x < (f[1] + f[3]) * n && y < (f[2] + f[4]) * n }
    function expect(what, x, y, want) {
        if ((x " " y) in shot && shot[x " " y] == want) return
        if (!(what in bad)) first[what] = "(" x "," y ") is " shot[x " " y] ", not " want
        bad[what]++
    }
    FNR == 1 { file++ }
    file == 1 { skin[$1 " " $2] = $3 " " $4 " " $5; next }
    { shot[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        k = split(elements, rects, ";")
        for (p in skin) {
            split(p, xy, " "); x = xy[1]; y = xy[2]
            if (ww != "" && (x >= ww || y >= wh)) continue
            if (skin[p] == trans) { expect("shape: the desktop shows where the skin is transparent", x, y, known(wx + x, wy + y)); continue }
            covered = 0
            for (i = 1; i <= k; i++) if (inside(x, y, rects[i])) covered = 1
            if (!covered) expect("surface: the skin picture (enlarged n times) shows outside the elements", x, y, skin[p])
        }
        split(zoom, z, " "); zw = z[3] * n; zh = z[4] * n
        for (j = 0; j < zh; j++) for (i = 0; i < zw; i++)
            expect("zoom view: the screen around the pointer at 100 %", z[1] * n + i, z[2] * n + j, known(cx - int(zw / 2) + i, cy - int(zh / 2) + j))
        split(swatch, s, " ")
        for (j = 0; j < s[4] * n; j++) for (i = 0; i < s[3] * n; i++) expect("swatch: the colour under the pointer", s[1] * n + i, s[2] * n + j, known(cx, cy))
        for (what in bad) print what ": " bad[what] " pixels wrong, first " first[what]
    }'

# harness_colour_picture FILE [DRAWING...]: a 1024 x 768 picture of colours changing in every
# direction, so that a moved pointer shows another view; the ImageMagick drawing options
# given are drawn over it.
harness_colour_picture() {
    local file=$1
    shift
    convert -size 1024x768 xc: -sparse-color barycentric '0,0 #ff3b30 1024,0 #ffd60a 0,768 #0a84ff 1024,768 #30d158' \
        "$@" -depth 8 "$file"
}

# harness_pixels PICTURE [WxH+X+Y]: "x y r g b" lines for every pixel (of the crop).
harness_pixels() {
    local crop=()
    [[ -n ${2:-} ]] && crop=(-crop "$2" +repage)
    convert "$1" "${crop[@]}" -colorspace sRGB -type TrueColor -depth 8 txt:- |
        awk '!/^#/ { split($0, v, /[^0-9]+/); print v[1], v[2], v[3], v[4], v[5] }'
}

# harness_drag X Y DX DY: a left press at (X, Y) on the screen, the pointer moved by (DX, DY)
# in steps, the release.
harness_drag() {
    local step
    # Longer than the double-click time of Qt (400 ms) and of Windows (500 ms) after any
    # earlier press, so that this press is never taken as a double-click's second.
    sleep 0.6
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6; do
        # Apart in time, as a hand moves: each step reaches the program as a motion of its own.
        sleep 0.05
        xdotool mousemove $(($1 + $3 * step / 6)) $(($2 + $4 * step / 6))
    done
    # The last motion is handled before the release ends the drag.
    sleep 0.1
    xdotool mouseup 1
}

# harness_pixel PICTURE X Y: "r g b" of one pixel.
harness_pixel() { harness_pixels "$1" "1x1+$2+$3" | awk '{ print $3, $4, $5 }'; }

# harness_count PICTURE WxH+X+Y CONDITION: how many pixels of the crop meet an awk condition
# on r, g and b, such as 'r + g + b < 300' for the dark pixels of text.
harness_count() {
    harness_pixels "$1" "$2" | awk "{ r = \$3; g = \$4; b = \$5 } $3 { n++ } END { print n + 0 }"
}

# harness_store_skin PROGRAM_FOLDER FOLDER FILE [DEFAULT_FOLDER DEFAULT_FILE]: the settings
# that a run of the program in PROGRAM_FOLDER left, with FOLDER/FILE as the current skin and
# the default skin given (the same one when none is).
harness_store_skin() {
    local settings=$XDG_CONFIG_HOME/lentix/settings.reg
    mkdir -p "$(dirname "$settings")"
    cat >"$settings" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]
"ProgramPath"="$1"

[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]
"CurrentSkinPath"="$2"
"CurrentSkinFile"="$3"
"DefaultSkinPath"="${4:-$2}"
"DefaultSkinFile"="${5:-$3}"
REG
}

# harness_ini FILE SECTION KEY: a value of an INI file, names matched without regard to case.
harness_ini() {
    awk -v section="$2" -v key="$3" '
        { sub(/\r$/, "") }
        /^[ \t]*\[/ { s = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", s); inside = tolower(s) == tolower(section); next }
        inside {
            i = index($0, "="); if (i == 0) next
            k = substr($0, 1, i - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
            if (tolower(k) != tolower(key)) next
            v = substr($0, i + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; exit
        }' "$1"
}
