# The Colour Details window for the desktop tests, on Linux and under Wine: its lines read by
# OCR from its picture, and the place on the screen of a word it shows. Source it after
# harness.sh; call details_found with the window's id first.

# details_found WINDOW: the window the other functions read; DETAILS_X and DETAILS_Y are its place.
details_found() {
    DETAILS_WINDOW=$1
    read -r DETAILS_X DETAILS_Y _ _ < <(harness_geometry "$DETAILS_WINDOW")
    DETAILS_SHOT=$HARNESS_DIR/details.png
}

# The window's picture, and beside it the same enlarged three times, as tesseract reads small
# text badly.
details_shoot() {
    local x y w h
    read -r x y w h < <(harness_geometry "$DETAILS_WINDOW")
    # Cut from the screen: Wine's windows may lie under a frame window of its own.
    import -window root -crop "${w}x${h}+$x+$y" +repage "$DETAILS_SHOT"
    convert "$DETAILS_SHOT" -resize 300% "$HARNESS_DIR/details3.png"
}

# details_text: what the window shows, as tesseract reads it, a 0 beside letters read as an O
# made a 0 again.
details_text() { harness_ocr "$HARNESS_DIR/details3.png" | tr O 0; }

# details_shows TEXT...: the window shows every TEXT, as far as OCR tells.
details_shows() {
    details_shoot
    local text want
    text=$(details_text)
    for want in "$@"; do [[ $text == *"${want//O/0}"* ]] || return 1; done
}

# details_box WORD [ROW_WORD]: "x y", the centre of WORD on the screen, on the row of ROW_WORD
# if given; nothing when OCR finds none.
details_box() {
    read -r DETAILS_X DETAILS_Y _ _ < <(harness_geometry "$DETAILS_WINDOW")
    tesseract "$HARNESS_DIR/details3.png" - tsv 2>/dev/null | tr O 0 |
        awk -F'\t' -v word="${1//O/0}" -v row="${2:-}" -v x0="$DETAILS_X" -v y0="$DETAILS_Y" '
        $12 != "" { words[NR] = $12; mid[NR] = $8 + $10 / 2; centre[NR] = $7 + $9 / 2 }
        END {
            want = -1
            if (row != "") for (i in words) if (words[i] == row) want = mid[i]
            if (row != "" && want < 0) exit 1
            for (i in words) if (words[i] == word && (want < 0 || (mid[i] - want) ^ 2 < 100)) {
                printf "%d %d\n", x0 + centre[i] / 3, y0 + mid[i] / 3; found = 1; exit
            }
            exit !found
        }'
}
