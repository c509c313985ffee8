# The program's main window against its skin: its elements' places and pictures, for the
# walks through the program.
# Source it after harness.sh; it reads the walk's own variables: shot (the screenshot's path),
# skin_dir, trans (the skin's transparent colour as "R G B"), rects (each element's
# "x y w h" by its key in the skin) and wx, wy (the main window's top-left corner).

# centre NAME: the screen point in the middle of the main window's element NAME.
centre() {
    local x y w h
    read -r x y w h <<<"${rects[$1]}"
    echo $((wx + x + w / 2)) $((wy + y + h / 2))
}

# differing X Y W H PICTURE PX PY: how many pixels of the screenshot's rectangle at (X, Y)
# differ from PICTURE's rectangle of the same size at (PX, PY); the picture's transparent
# pixels show the desktop, and are left out.
differing() {
    paste -d' ' <(harness_pixels "$shot" "$3x$4+$1+$2") <(harness_pixels "$5" "$3x$4+$6+$7") |
        awk -v trans="$trans" '$8 " " $9 " " $10 != trans && ($3 != $8 || $4 != $9 || $5 != $10) { n++ } END { print n + 0 }'
}

# looks NAME=PICTURE...: on a new screenshot, each named element of the main window shows its
# rectangle of the skin's PICTURE (main or over); seen tells which do not.
looks() {
    local pair name picture x y w h n
    harness_screenshot "$shot"
    seen=""
    for pair; do
        name=${pair%=*} picture=${pair#*=}
        read -r x y w h <<<"${rects[$name]}"
        n=$(differing $((wx + x)) $((wy + y)) "$w" "$h" "$skin_dir/$picture.bmp" "$x" "$y")
        ((n == 0)) || seen+=" $name differs from $picture.bmp in $n of $((w * h)) pixels;"
    done
    [[ -z $seen ]]
}

# expect_looks WHAT NAME=PICTURE...: waits for those looks.
expect_looks() {
    local what=$1
    shift
    harness_wait 10 looks "$@" || harness_fail "$what:$seen"
}
