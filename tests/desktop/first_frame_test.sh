#!/usr/bin/env bash
# The main window's first frames, watched from the moment it is mapped: every frame the
# program has painted shows the readouts, the swatch and the view of the pointer's pixel,
# never the empty readouts of the skin's design before the first tick.
#
# usage: first_frame_test.sh path/to/lentix path/to/lentix_first_frames
set -euo pipefail
usage="usage: first_frame_test.sh path/to/lentix path/to/lentix_first_frames"
lentix=${1:?$usage}
first_frames=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"

harness_init
ini=$(cd "$(dirname "$lentix")" && pwd -P)/Skins/Rdx6g/Rdx6g.ini
# No window manager: the program's window is the root's own child, which the probe reads.
harness_start_x 1024x768x24
harness_colour_picture "$HARNESS_DIR/desk.png"
harness_set_background "$HARNESS_DIR/desk.png"
# Away from the window, which starts at the top-left corner.
xdotool mousemove 700 500

frames=$HARNESS_DIR/frames
mkdir -p "$frames"
"$first_frames" ':: Lentix ::' "$frames" >"$HARNESS_DIR/probe" &
HARNESS_PIDS+=($!)
probe=$!
watching() { [[ $(head -n1 "$HARNESS_DIR/probe") == watching ]]; }
harness_wait 10 watching || harness_fail "the probe of the first frames does not watch the screen"
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
read -r wx wy ww wh < <(harness_geometry "$HARNESS_WINDOW")

# The window as it stands once the program has ticked: the same two screenshots in a row,
# the second taken after a tick's time since the first.
shot=$HARNESS_DIR/shot.png
settled() {
    import -window root -crop "${ww}x$wh+$wx+$wy" +repage "$shot"
    [[ -f $HARNESS_DIR/before.png ]] && compare -metric AE "$shot" "$HARNESS_DIR/before.png" null: 2>/dev/null
    local same=$?
    mv "$shot" "$HARNESS_DIR/before.png"
    return $same
}
harness_wait 10 settled || harness_fail "the window never stopped changing with the pointer still"
touch "$frames/stop"
wait "$probe" || harness_fail "the probe of the first frames failed"
count=$(tail -n1 "$HARNESS_DIR/probe")
((count > 0)) || harness_fail "the probe saw no frame of the window"

# differs FRAME KEY: whether the element KEY of the skin shows otherwise in FRAME than now.
differs() {
    local x y w h
    IFS=', ' read -r x y w h _ < <(harness_ini "$ini" General "$2")
    [[ $(compare -metric AE "$1[${w}x$h+$x+$y]" "$HARNESS_DIR/before.png[${w}x$h+$x+$y]" null: 2>&1) != 0 ]]
}
painted=0
for frame in "$frames"/*.ppm; do
    # The desktop shows there until the program first paints the window.
    differs "$frame" Move && continue
    ((painted++)) || first=$(awk -v n="$(basename "$frame" .ppm)" '$1 == n { print $2 }' "$HARNESS_DIR/probe")
    wrong=""
    for key in MouseX MouseY cRed cGreen cBlue cHTML Color ZoomArea; do
        differs "$frame" "$key" && wrong+=" $key"
    done
    [[ -z $wrong ]] || harness_fail "frame $(basename "$frame" .ppm) of $count after the map shows other$wrong than the pointer's"
done
((painted > 0)) || harness_fail "none of the $count frames seen shows the painted window"
echo "PASS: each of the $painted painted frames of the $count seen after the map shows the pointer's readouts, swatch and view (the first $first ms after the start)"
