#!/usr/bin/env bash
# A pointer that stays still over a picture that changes, as over a video or a blinking caret:
# each change shows in the readouts and the view without the pointer moving, where the X
# server tells of its changes and, with the Xvfb options given (-extension DAMAGE), where it
# does not.
#
# usage: still_pointer_test.sh path/to/lentix [Xvfb option...]
set -euo pipefail

lentix=${1:?usage: still_pointer_test.sh path/to/lentix [Xvfb option...]}
shift
. "$(dirname "$0")/harness.sh"
ini=$(dirname "$lentix")/Skins/Rdx6g/Rdx6g.ini
[[ -f $ini ]] || harness_fail "the built-in skin is not next to the program: $ini"
scale=1
. "$(dirname "$0")/scale_view.sh"

harness_init
harness_start_x 1024x768x24 "$@"
harness_start_wm
harness_known_picture "$HARNESS_DIR/known.png"
# The same picture moved by (-100, -50): around the pointer it shows what the known picture
# shows around (800, 550).
convert "$HARNESS_DIR/known.png" -roll -100-50 "$HARNESS_DIR/moved.png"
harness_set_background "$HARNESS_DIR/known.png"

# The pointer on the known picture, away from the window at the top-left corner: the pixel
# (700, 500) is rgb(188, 244, 152), the pixel (800, 550) rgb(32, 38, 232).
cx=700 cy=500
xdotool mousemove "$cx" "$cy"
harness_spawn "$lentix"
harness_find_window ':: Lentix ::'
read -r wx wy _ _ < <(harness_geometry "$HARNESS_WINDOW")

expect_readouts "the first picture" MouseX=$cx MouseY=$cy cRed=188 cGreen=244 cBlue=152 cHTML='#BCF498'
expect_view 1 "$cx" "$cy" "the view of the first picture"
for blink in 1 2; do
    harness_set_background "$HARNESS_DIR/moved.png"
    expect_readouts "the picture changed under the still pointer ($blink)" MouseX=$cx MouseY=$cy cRed=32 cGreen=38 cBlue=232 cHTML='#2026E8'
    expect_view 1 $((cx + 100)) $((cy + 50)) "the view of the changed picture ($blink)"
    harness_set_background "$HARNESS_DIR/known.png"
    expect_readouts "the picture changed back ($blink)" cRed=188 cGreen=244 cBlue=152 cHTML='#BCF498'
    expect_view 1 "$cx" "$cy" "the view of the first picture again ($blink)"
done
echo "PASS: the readouts and the view followed each change under the still pointer"
