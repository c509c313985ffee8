# The main window at an integer scale against the known picture: its readouts read back with
# OCR and its zoom view checked pixel by pixel. Source it after harness.sh; it reads the
# test's own variables: ini (the skin's INI file), scale (the window's scale), wx and wy (the
# main window's top-left corner on the screen).

ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }

# device_rect KEY: the element's rectangle of the skin as "x y w h" in device pixels on the screen.
device_rect() {
    local x y w h
    read -r x y w h _ < <(ini_fields General "$1")
    echo $((wx + x * scale)) $((wy + y * scale)) $((w * scale)) $((h * scale))
}

# read_field PICTURE KEY: what OCR reads in the element KEY's rectangle of the screenshot,
# light text on a dark field made dark on light and brought to the same size at every scale.
read_field() {
    local x y w h
    read -r x y w h < <(device_rect "$2")
    convert "$1" -crop "${w}x$h+$x+$y" +repage -colorspace Gray -negate -resize $((400 / scale))% \
        -bordercolor white -border 20 "$HARNESS_DIR/field.png"
    # One line of digits, hex letters, "#" and "%": what the readouts show.
    harness_ocr "$HARNESS_DIR/field.png" --psm 7 -c tessedit_char_whitelist='0123456789ABCDEF#%' | tr -d ' \n'
}

# readouts_are KEY=TEXT...: on a new screenshot, each readout reads exactly TEXT, so none is
# cut by its field; misread tells which do not.
readouts_are() {
    local pair text
    harness_screenshot "$HARNESS_DIR/readouts.png"
    misread=""
    for pair; do
        text=$(read_field "$HARNESS_DIR/readouts.png" "${pair%=*}")
        [[ $text == "${pair#*=}" ]] || misread+=" ${pair%=*} reads '$text', not '${pair#*=}';"
    done
    [[ -z $misread ]]
}

# expect_readouts WHAT KEY=TEXT...: waits for those readouts.
expect_readouts() {
    local what=$1
    shift
    harness_wait 15 readouts_are "$@" || harness_fail "$what:$misread"
}

# An awk check of the zoom view's pixels (x y r g b lines) at zoom z (1 for 100 %): each is a
# pixel of the known picture, decoded back to its place (X, Y) on the screen, and the view is
# the screen magnified z times exactly: X grows by one every z device pixels, the same phase
# for the whole view, and Y likewise; the pointer's pixel (cx, cy) is in the view.
VIEW_CHECK='
    function place(r, g, b,   k) {
        k = b - 8
        if (k < 0 || k % 16 || int(k / 64) > 3 || int((k % 64) / 16) > 2) return ""
        return (256 * int(k / 64) + r) " " (256 * int((k % 64) / 16) + g)
    }
    NR == 1 { x0 = $1; y0 = $2 }
    {
        p = place($3, $4, $5)
        if (p == "") { if (!bad++) first = "(" $1 "," $2 ") shows " $3 " " $4 " " $5 ", no pixel of the screen"; next }
        split(p, s, " "); X[$1 " " $2] = s[1]; Y[$1 " " $2] = s[2]
        if (s[1] == cx && s[2] == cy) pointer = 1
        n++
    }
    function fits(coordinate, axis,   key, ph, base, ok, i) {
        for (ph = 0; ph < z; ph++) {
            ok = 1; base = ""
            for (key in coordinate) {
                split(key, at, " "); i = (axis == "x" ? at[1] - x0 : at[2] - y0)
                v = coordinate[key] - int((i + ph) / z)
                if (base == "") base = v
                else if (v != base) { ok = 0; break }
            }
            if (ok) return 1
        }
        return 0
    }
    END {
        if (bad) { print bad " pixels are no pixel of the screen, first " first; exit }
        if (!fits(X, "x")) print "across, the view is not the screen magnified " z " times"
        if (!fits(Y, "y")) print "down, the view is not the screen magnified " z " times"
        if (!pointer) print "the pixel under the pointer (" cx ", " cy ") is not in the view"
    }'

# view_is ZOOM CX CY: on a new screenshot, the zoom view shows the known picture around
# (CX, CY) magnified ZOOM times, device pixel for device pixel; report tells what is wrong.
view_is() {
    local x y w h
    read -r x y w h < <(device_rect ZoomArea)
    harness_screenshot "$HARNESS_DIR/view.png"
    report=$(harness_pixels "$HARNESS_DIR/view.png" "${w}x$h+$x+$y" | awk -v z="$1" -v cx="$2" -v cy="$3" "$VIEW_CHECK")
    [[ -z $report ]]
}

# expect_view ZOOM CX CY WHAT: waits for that view.
expect_view() { harness_wait 15 view_is "$1" "$2" "$3" || harness_fail "$4: $report"; }
