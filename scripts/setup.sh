#!/usr/bin/env bash
# What Lentix needs to build and test on Debian 12, and how it builds. Sourced by start.sh,
# test.sh and build-windows.sh, which install only what is missing: start.sh the Linux build's
# packages, test.sh also the tools of the sanitized build and of the soak
# (lentix_test_packages) and the Windows build with Wine to test it.
set -euo pipefail

LENTIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LENTIX_BUILD=${LENTIX_BUILD:-$LENTIX_ROOT/build}

lentix_packages=(
  g++ make cmake pkg-config
  qt6-base-dev libxcb1-dev libxcb-shm0-dev libxcb-shape0-dev
  liblcms2-dev libxcb-randr0-dev libxcb-damage0-dev
  libwayland-dev libwayland-bin wayland-protocols libpipewire-0.3-dev
  libgtest-dev libbenchmark-dev
  xvfb jwm xdotool xclip imagemagick x11-utils wmctrl fonts-dejavu-core
)
# clang with its sanitizer and libFuzzer runtimes; xrestop counts a client's X resources;
# the validators of the menu entry and the AppStream description, dpkg-shlibdeps (dpkg-dev,
# which uses file) for the Debian package's dependencies, and lintian to check the package;
# xrandr and xrdb (x11-xserver-utils) for the desktop tests' monitors and DPI, tesseract to
# read the readouts of a scaled window and the Colour Details window; AT-SPI's bus and its
# Python binding (at-spi2-core, gir1.2-atspi-2.0) to read that window as a screen reader
# does; a headless sway with XWayland and grim, and a private D-Bus and PipeWire with a test
# portal, alone or behind the real portal frontend, for the Wayland routes.
lentix_test_packages=(clang libclang-rt-14-dev xrestop desktop-file-utils appstream dpkg-dev file lintian
  x11-xserver-utils tesseract-ocr tesseract-ocr-eng
  at-spi2-core gir1.2-atspi-2.0
  sway xwayland grim dbus-daemon pipewire pipewire-bin wireplumber python3-dbus python3-gi gir1.2-glib-2.0
  xdg-desktop-portal)
# The C library's locale sources, from which a desktop test makes a locale of decimal commas.
lentix_test_packages+=(locales)
LENTIX_BUILD_SANITIZED=${LENTIX_BUILD_SANITIZED:-$LENTIX_ROOT/build-asan}
# The Windows build: the mingw-w64 cross-compiler, ImageMagick for the program's icon and NSIS
# for its installer; Wine to run its tests.
lentix_windows_packages=(g++-mingw-w64-x86-64 cmake make imagemagick nsis)
lentix_wine_packages=(wine wine64 fonts-wine xvfb xdotool imagemagick x11-utils)
LENTIX_BUILD_WINDOWS=${LENTIX_BUILD_WINDOWS:-$LENTIX_ROOT/build-win}

lentix_install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

lentix_build() {
  if [ ! -f "$LENTIX_BUILD/CMakeCache.txt" ]; then
    cmake -S "$LENTIX_ROOT" -B "$LENTIX_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$LENTIX_BUILD" -j "$(nproc)"
}

# The same sources with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets; no benchmarks, whose figures would mean nothing there.
lentix_build_sanitized() {
  if [ ! -f "$LENTIX_BUILD_SANITIZED/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$LENTIX_ROOT" -B "$LENTIX_BUILD_SANITIZED" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DLENTIX_SANITIZE=ON -DLENTIX_FUZZ=ON -DLENTIX_BENCH=OFF
  fi
  cmake --build "$LENTIX_BUILD_SANITIZED" -j "$(nproc)"
}

# lentix.exe, its skins beside it, its portable zip and installer, and the tests of the Windows build.
lentix_build_windows() {
  if [ ! -f "$LENTIX_BUILD_WINDOWS/CMakeCache.txt" ]; then
    cmake -S "$LENTIX_ROOT" -B "$LENTIX_BUILD_WINDOWS" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$LENTIX_ROOT/cmake/mingw-w64-x86_64.cmake"
  fi
  cmake --build "$LENTIX_BUILD_WINDOWS" -j "$(nproc)"
}
