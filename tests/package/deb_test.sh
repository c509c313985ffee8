#!/usr/bin/env bash
# The Debian package that CPack makes: named lentix_<version>_<architecture>.deb, with the
# project's version, dependencies computed from the libraries the program links to (and
# which apt can satisfy here), everything under /usr and nothing beside /usr/bin/lentix, a
# stripped program without a run path, a changelog entry for the version; lintian finds no
# error in it. Unpacked anywhere with dpkg-deb -x, its program finds the
# default skin in the unpacked tree and shows its window. Prints the package's sizes and
# what lintian said.
#
# usage: deb_test.sh BUILD_FOLDER VERSION
set -euo pipefail

build=${1:?usage: deb_test.sh BUILD_FOLDER VERSION}
version=${2:?usage: deb_test.sh BUILD_FOLDER VERSION}
here=$(dirname "$0")
. "$here/../desktop/harness.sh"
. "$here/installed_run.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || harness_fail "$tool is not installed (packages: cmake, dpkg-dev)"
done
harness_init
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$HARNESS_DIR/out" >"$HARNESS_DIR/cpack.log" 2>&1 ||
    harness_fail "cpack failed: $(cat "$HARNESS_DIR/cpack.log")"
deb=$HARNESS_DIR/out/lentix_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || harness_fail "no $(basename "$deb"); cpack made: $(ls "$HARNESS_DIR/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lentix && $(field Version) == "$version" ]] ||
    harness_fail "the package is $(field Package) $(field Version), not lentix $version"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libxcb-shm0 libxcb-randr0 liblcms2-2; do
    tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$library" ||
        harness_fail "the package does not depend on $library: $depends"
done
dpkg-deb -I "$deb" control

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$HARNESS_DIR/contents"
outside=$(grep -v '^\./usr/' "$HARNESS_DIR/contents" || true)
[[ -z $outside ]] || harness_fail "the package puts files outside /usr: $outside"
for file in ./usr/bin/lentix ./usr/share/lentix/Skins/Rdx6g/Rdx6g.ini ./usr/share/doc/lentix/copyright \
    ./usr/share/doc/lentix/changelog.gz ./usr/share/doc/lentix/Readme.txt ./usr/share/applications/lentix.desktop; do
    grep -qxF "$file" "$HARNESS_DIR/contents" || harness_fail "the package holds no $file"
done
! grep -q '^\./usr/bin/Skins' "$HARNESS_DIR/contents" || harness_fail "the package puts skins beside the program"

if command -v lintian >/dev/null; then
    # Every tag is printed for the reader; only errors fail.
    lintian --display-info --pedantic --tag-display-limit 0 --fail-on error "$deb" >"$HARNESS_DIR/lintian.txt" 2>&1 ||
        harness_fail "lintian found errors: $(cat "$HARNESS_DIR/lintian.txt")"
    echo "lintian: $(grep -c '^[EWIP]:' "$HARNESS_DIR/lintian.txt" || true) tags, no error"
    grep '^[EWIP]:' "$HARNESS_DIR/lintian.txt" || true
else
    echo "SKIP: lintian is not installed (package lintian); the package is not checked by it"
fi
if command -v apt-get >/dev/null; then
    # A dry run: apt can bring every dependency from what it knows of (or what is installed).
    apt-get install --simulate --no-install-recommends "$deb" >"$HARNESS_DIR/apt.log" 2>&1 ||
        harness_fail "apt cannot install the package: $(cat "$HARNESS_DIR/apt.log")"
fi

root=$HARNESS_DIR/root
dpkg-deb -x "$deb" "$root"
# The changelog is written by hand: a new version needs its entry.
entry=$(zcat "$root/usr/share/doc/lentix/changelog.gz" | head -n1)
[[ $entry == "lentix ($version) "* ]] || harness_fail "the changelog's newest entry is not for $version: $entry"
# Dated by the commit that wrote the entry (by the configure, a little earlier, when it ran
# before that commit).
dated=$(zcat "$root/usr/share/doc/lentix/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n1)
dated_epoch=$(date -d "$dated" +%s) || harness_fail "the changelog's newest entry has no date: '$dated'"
written=$(git -C "$here/../.." log -1 --format=%ct -- packaging/linux/changelog.in 2>/dev/null || true)
if [[ -n $written ]]; then
    ((dated_epoch <= written && written - dated_epoch < 86400)) ||
        harness_fail "the changelog's newest entry is dated $dated, not by its commit ($(date -u -R -d "@$written"))"
fi
[[ -z $(readelf -d "$root/usr/bin/lentix" | grep -E 'RPATH|RUNPATH') ]] || harness_fail "the program carries a run path"
file "$root/usr/bin/lentix" | grep -q ', stripped' || harness_fail "the program is not stripped: $(file "$root/usr/bin/lentix")"
harness_start_x 1024x768x24
harness_start_wm
installed_start "$root/usr/bin/lentix" "$root/usr/share/lentix"
installed_stop
installed_expect_stored ProgramPath "$root/usr/share/lentix"

echo "sizes: the package $(stat -c %s "$deb") bytes, installed $(field Installed-Size) KiB"
echo "PASS: Debian package (name, version, computed dependencies, /usr only, lintian, the unpacked program shows its skin)"
