#!/usr/bin/env bash
# scripts/uninstall.sh, the README's way to take a `cmake --install` away again: every file
# the install put in the prefix goes, and no folder it made is left behind empty; the
# prefix itself, a file of someone else's in a folder the install shares, a folder that was
# empty before it, and everything outside the prefix stay.
#
# usage: uninstall_test.sh BUILD_FOLDER
set -euo pipefail

build=${1:?usage: uninstall_test.sh BUILD_FOLDER}
scripts=$(dirname "$0")/../../scripts

fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d "${TMPDIR:-/tmp}/lentix-uninstall.XXXXXX")
trap 'rm -rf "$root"' EXIT
prefix=$root/home/.local
mkdir -p "$prefix/share/applications" "$prefix/share/empty-before" "$root/beside"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$root/install.log")"
[[ -x $prefix/bin/lentix ]] || fail "the install put no bin/lentix in the prefix"

"$scripts/uninstall.sh" "$build" "$prefix" || fail "scripts/uninstall.sh failed"

left=$(while IFS= read -r file || [[ -n $file ]]; do [[ ! -e $file ]] || echo "$file"; done <"$build/install_manifest.txt")
[[ -z $left ]] || fail "files the install put there are left: $left"
empty=$(find "$prefix" -mindepth 1 -type d -empty ! -path "$prefix/share/empty-before")
[[ -z $empty ]] || fail "empty folders are left behind: $empty"
[[ -f $prefix/share/applications/other.desktop && -d $prefix/share/empty-before && -d $root/beside ]] ||
    fail "the uninstall took away what the install did not put there: $(find "$root" | sort)"
[[ $(find "$prefix" -mindepth 1 | sort | tr '\n' ' ') == "$prefix/share $prefix/share/applications $prefix/share/applications/other.desktop $prefix/share/empty-before " ]] ||
    fail "the prefix holds: $(find "$prefix" -mindepth 1 | sort | tr '\n' ' ')"
echo "PASS: uninstall (every installed file and every folder the install left empty gone; the rest kept)"
