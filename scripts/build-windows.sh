#!/usr/bin/env bash
# Cross-compiles the Windows build: build-win/lentix.exe with its skins beside it in
# build-win/Skins, and the packages: the portable zip and the installer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
lentix_install_missing "${lentix_windows_packages[@]}"
lentix_build_windows
echo "Built $LENTIX_BUILD_WINDOWS/lentix.exe"
ls "$LENTIX_BUILD_WINDOWS"/Lentix-*-win64.zip "$LENTIX_BUILD_WINDOWS"/Lentix-*-setup.exe
