# The program's error boxes, for the desktop tests that source it after harness.sh: the box
# last closed is in $box ("none" before the first), and $selection_text is the program that
# prints the X selection.

error_title=':: Lentix [ Error Message ] ::'

other_box() { harness_windows_titled "$error_title" | grep -vx "$box"; }

selection_is() { [[ $("$selection_text") == "$1" ]]; }

# next_box WHAT: waits for an error box other than the last one and sets box to it.
next_box() {
    harness_wait 15 other_box >/dev/null || harness_fail "no error box appeared for: $1"
    box=$(other_box | head -n1)
}

# expect_box TEXT: the next error box says TEXT; it is then closed with OK (Enter).
expect_box() {
    next_box "$1"
    box_says "$1"
}

# box_says TEXT: the error box in $box says TEXT, read where it shows; it is then closed with
# OK (Enter).
box_says() {
    local x y w h px py
    read -r x y w h < <(harness_geometry "$box")
    harness_screenshot "$HARNESS_DIR/box.png"
    # The text lies right of the icon and above the button.
    read -r px py < <(harness_pixels "$HARNESS_DIR/box.png" "$((w - 70))x$((h - 40))+$((x + 60))+$y" |
        awk '$3 + $4 + $5 < 200 { print $1, $2; exit }')
    [[ -n ${px:-} ]] || harness_fail "the error box shows no text"
    xdotool mousemove --sync $((x + 60 + px)) $((y + py)) click --repeat 3 --delay 80 1
    harness_wait 5 selection_is "$1" || harness_fail "the error box says:
$("$selection_text" || true)
not:
$1"
    xdotool key Return
}
