#!/usr/bin/env bash
# Takes away what `cmake --install BUILD --prefix PREFIX` put there: the files its manifest
# lists under PREFIX, then each folder they were in that is empty now, and the folders above
# it up to PREFIX while they are empty too. PREFIX itself, folders that hold anything else
# and everything outside PREFIX stay. The manifest is the last install's from BUILD (cpack
# writes it too), so uninstall before installing elsewhere from the same build.
#
# usage: scripts/uninstall.sh BUILD_FOLDER PREFIX
set -euo pipefail

usage="usage: scripts/uninstall.sh BUILD_FOLDER PREFIX"
manifest=${1:?$usage}/install_manifest.txt
prefix=${2:?$usage}
[[ -f $manifest ]] || { echo "uninstall: no $manifest: install from that build folder first" >&2; exit 1; }
# The manifest names the files by the absolute prefix the install was given.
prefix=$(realpath -ms -- "$prefix")

# The manifest's last line has no newline.
while IFS= read -r file || [[ -n $file ]]; do
    [[ $file == "$prefix"/* ]] || continue
    rm -f -- "$file"
    folder=${file%/*}
    while [[ $folder == "$prefix"/* ]] && rmdir -- "$folder" 2>/dev/null; do
        folder=${folder%/*}
    done
done <"$manifest"
