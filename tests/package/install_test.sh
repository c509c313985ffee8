#!/usr/bin/env bash
# cmake --install lays Lentix out as a desktop program: the program in bin, the skins with
# the other data in share/lentix (none beside the program), the menu entry, the icon at every
# size, the AppStream description and the licence; the validators accept the entry and the
# description. The entry has one main category and the action "Pick a Colour", and starts
# the program in the skins' folder. The installed program finds its built-in skin from its
# own folder, started where the menu entry starts it; moved with its whole tree, it still
# starts, and takes the moved folder for a new program folder: the skins stored under the
# old one are let go for the built-in skin under the new one.
#
# usage: install_test.sh BUILD_FOLDER VERSION
set -euo pipefail

build=${1:?usage: install_test.sh BUILD_FOLDER VERSION}
version=${2:?usage: install_test.sh BUILD_FOLDER VERSION}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/installed_run.sh"

harness_init
first=$HARNESS_DIR/first/usr
cmake --install "$build" --prefix "$first" >"$HARNESS_DIR/install.log" 2>&1 ||
    harness_fail "cmake --install failed: $(cat "$HARNESS_DIR/install.log")"

for file in bin/lentix share/lentix/Skins/Rdx6g/Rdx6g.ini share/applications/lentix.desktop \
    share/metainfo/example.orvek.Lentix.metainfo.xml share/doc/lentix/copyright share/doc/lentix/changelog.gz share/doc/lentix/Readme.txt; do
    [[ -f $first/$file ]] || harness_fail "the installed tree has no $file"
done
[[ -x $first/bin/lentix ]] || harness_fail "bin/lentix is not executable"
[[ $(ls "$first/bin") == lentix ]] || harness_fail "bin holds more than the program: $(ls "$first/bin")"
for size in 16 32 48 64 128 256; do
    icon=$first/share/icons/hicolor/${size}x$size/apps/lentix.png
    [[ -f $icon ]] || harness_fail "no icon of $size pixels"
    [[ $(identify -format '%wx%h' "$icon") == "${size}x$size" ]] || harness_fail "the icon of $size pixels is $(identify -format '%wx%h' "$icon")"
done

entry=$first/share/applications/lentix.desktop
# entry_value KEY [GROUP]: the value of KEY in the entry's GROUP ("Desktop Entry" unless told).
entry_value() {
    awk -v group="[${2:-Desktop Entry}]" -v key="$1" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$entry"
}
[[ $(entry_value Exec) == "$first/bin/lentix" ]] || harness_fail "the entry runs $(entry_value Exec)"
[[ $(entry_value Path) == "$first/share/lentix/Skins" ]] || harness_fail "the entry starts in $(entry_value Path), not in the skins' folder"
[[ $(entry_value Categories) == "Graphics;" ]] || harness_fail "the entry's categories are $(entry_value Categories), not one main category"
[[ $(entry_value Actions) == "pick;" && $(entry_value Name "Desktop Action pick") == "Pick a Colour" &&
    $(entry_value Exec "Desktop Action pick") == "$first/bin/lentix --pick" ]] ||
    harness_fail "the entry has no action \"Pick a Colour\" running lentix --pick: $(cat "$entry")"
metainfo=$first/share/metainfo/example.orvek.Lentix.metainfo.xml
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[[ $newest == "$version" ]] || harness_fail "the newest release in the metainfo is $newest, the project's version is $version"
if command -v desktop-file-validate >/dev/null; then
    # Its hints too: two main categories put the program in the menu twice.
    said=$(desktop-file-validate "$entry" 2>&1) || harness_fail "desktop-file-validate rejects the menu entry: $said"
    [[ -z $said ]] || harness_fail "desktop-file-validate has a word on the menu entry: $said"
else
    echo "SKIP: desktop-file-validate is not installed (package desktop-file-utils); the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || harness_fail "appstreamcli rejects the metainfo"
else
    echo "SKIP: appstreamcli is not installed (package appstream); the metainfo is not validated"
fi

harness_start_x 1024x768x24
harness_start_wm
installed_start "$first/bin/lentix" "$(entry_value Path)"
installed_stop
installed_expect_stored ProgramPath "$first/share/lentix"
installed_expect_stored CurrentSkinPath "$first/share/lentix/Skins/Rdx6g"

# The whole tree moved: the stored skins name folders that are gone.
mv "$HARNESS_DIR/first" "$HARNESS_DIR/moved"
moved=$HARNESS_DIR/moved/usr
installed_start "$moved/bin/lentix" "$HARNESS_DIR"
installed_stop
installed_expect_stored ProgramPath "$moved/share/lentix"
installed_expect_stored CurrentSkinPath "$moved/share/lentix/Skins/Rdx6g"
installed_expect_stored DefaultSkinPath "$moved/share/lentix/Skins/Rdx6g"

echo "PASS: install (the layout, the icons, the validated entry and metainfo; the installed program finds its skin, and its moved tree is a new program folder)"
