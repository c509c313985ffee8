#!/usr/bin/env bash
# The demo of scripts/start.sh, as a machine with no display runs it: it ends with status 0
# and leaves a screenshot in which the main window, at the top-left corner where a first start
# opens it, shows its skin, the readouts, and at 100 % the screen around the pointer where the
# demo leaves it, (800, 430), with the colour under it in the swatch. It installs nothing that
# is there already and builds nothing in a build folder that is up to date.
#
# usage: demo_test.sh path/to/build-folder
set -euo pipefail

build=${1:?usage: demo_test.sh path/to/build-folder}
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/harness.sh"
harness_init

shot=$HARNESS_DIR/demo.png
status=0
env -u DISPLAY LENTIX_BUILD="$build" LENTIX_DEMO_SHOT="$shot" "$root/scripts/start.sh" >"$HARNESS_DIR/out" 2>&1 || status=$?
((status == 0)) || harness_fail "start.sh ended with status $status: $(grep -v '^\[\|Built target' "$HARNESS_DIR/out" | tail -n 5)"
grep -qxF "Wrote $shot" "$HARNESS_DIR/out" || harness_fail "start.sh did not say it wrote $shot: $(tail -n 3 "$HARNESS_DIR/out")"
[[ -f $shot ]] || harness_fail "there is no screenshot $shot"
[[ $(identify -format '%wx%h' "$shot") == 1024x768 ]] || harness_fail "the screenshot is $(identify -format '%wx%h' "$shot"), not the demo's 1024x768 screen"

skin_dir=$build/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
read -r ww wh _ < <(ini_fields Window NormalSize)
read -r tr tg tb < <(ini_fields Colors TransColor)
harness_pixels "$skin_dir/$(harness_ini "$ini" "Image Files" Main | tr '\\' '/')" >"$HARNESS_DIR/main.txt"
harness_pixels "$shot" >"$HARNESS_DIR/shot.txt"

readouts=""
for key in MouseX MouseY cRed cGreen cBlue cHTML; do
    read -r x y w h _ < <(ini_fields General "$key")
    readouts+="$key $x $y $w $h;"
done
elements=""
for key in Exit Minimize Shade Move ZoomArea MouseX MouseY Zoom Color cHTML cRed cGreen cBlue Grid OnTop; do
    read -r x y w h _ < <(ini_fields General "$key")
    elements+="$x $y $w $h;"
done
read -r sx sy tx ty _ _ _ _ kw kh < <(ini_fields General Slider)
elements+="$sx $sy $((tx + kw)) $((ty + kh))"

# Prints one line for each check the screenshot fails.
report=$(awk -v ww="$ww" -v wh="$wh" -v cx=800 -v cy=430 -v trans="$tr $tg $tb" -v elements="$elements" \
    -v readouts="$readouts" -v zoom="$(ini_fields General ZoomArea | cut -d' ' -f1-4)" \
    -v swatch="$(ini_fields General Color | cut -d' ' -f1-4)" '
    function inside(x, y, r,   f) { split(r, f, " "); return x >= f[1] && y >= f[2] && x < f[1] + f[3] && y < f[2] + f[4] }
    function expect(what, x, y, want) {
        if (shot[x " " y] == want) return
        if (!(what in bad)) first[what] = "(" x "," y ") is " shot[x " " y] ", not " want
        bad[what]++
    }
    FNR == 1 { file++ }
    file == 1 { skin[$1 " " $2] = $3 " " $4 " " $5; next }
    { shot[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        n = split(elements, rects, ";")
        for (p in skin) {
            split(p, xy, " "); x = xy[1]; y = xy[2]
            if (x >= ww || y >= wh || skin[p] == trans) continue
            covered = 0
            for (i = 1; i <= n; i++) if (inside(x, y, rects[i])) covered = 1
            if (!covered) expect("the window: its skin picture at the top-left corner", x, y, skin[p])
        }
        split(zoom, z, " ")
        for (j = 0; j < z[4]; j++) for (i = 0; i < z[3]; i++)
            expect("the zoom view: the screen around the pointer at 100 %", z[1] + i, z[2] + j, shot[(cx - int(z[3] / 2) + i) " " (cy - int(z[4] / 2) + j)])
        split(swatch, s, " ")
        for (j = 0; j < s[4]; j++) for (i = 0; i < s[3]; i++) expect("the swatch: the colour under the pointer", s[1] + i, s[2] + j, shot[cx " " cy])
        for (what in bad) print what ": " bad[what] " pixels wrong, first " first[what]
        # A readout shows its text where the screenshot differs from the skin picture.
        n = split(readouts, rs, ";")
        for (k = 1; k < n; k++) {
            split(rs[k], f, " "); text = 0
            for (j = 0; j < f[5]; j++) for (i = 0; i < f[4]; i++) if (shot[(f[2] + i) " " (f[3] + j)] != skin[(f[2] + i) " " (f[3] + j)]) text++
            if (text < 10) print "the readout " f[1] ": no text, " text " pixels differ from the skin picture"
        }
    }' "$HARNESS_DIR/main.txt" "$HARNESS_DIR/shot.txt")
[[ -z $report ]] || harness_fail "the demo's screenshot does not show what it must:
$report"
echo "PASS: the demo of start.sh with no display (its screenshot shows the window, readouts, view and swatch)"
