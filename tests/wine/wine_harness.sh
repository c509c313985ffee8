# Windows executables under Wine on the desktop harness's Xvfb: a fresh Wine prefix for each
# test, headless (no Mono or Gecko installer), and the prefix's wineserver stopped when the
# test exits. Source it after tests/desktop/harness.sh and call wine_init after harness_init.
#
# Needs: wine, wine64 and fonts-wine, besides what the desktop harness needs.

wine_init() {
    command -v wine >/dev/null || harness_fail "wine is not installed (packages: wine wine64 fonts-wine)"
    export WINEPREFIX=$HARNESS_DIR/wineprefix WINEARCH=win64 WINEDEBUG=-all
    # No installer dialogs for .NET or the HTML engine, which nothing here uses; a crash ends
    # the program at once instead of waiting in the debugger.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    # Debian's Wine does not find its own data folder by itself, and without it none of
    # Wine's fonts (Tahoma, MS Sans Serif, the title bars' Marlett): every face would fall back
    # to the host's widest sans-serif.
    [[ -d /usr/share/wine/fonts ]] && export WINEDATADIR=/usr/share/wine
    trap 'wine_stop; harness_stop' EXIT
}

wine_stop() {
    [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
    wineserver -k 2>/dev/null || true
    # Bounded: a test that ends must never hang on the server it leaves behind.
    timeout "$(harness_seconds 30)" wineserver -w 2>/dev/null || true
}

# Makes the prefix on the harness's display. Managed=N: Wine places its windows itself,
# so that a window hidden without a window manager does not wait for one to answer.
wine_prefix() {
    wineboot -i >"$HARNESS_DIR/wineboot.log" 2>&1 || harness_fail "wineboot failed: $(tail -5 "$HARNESS_DIR/wineboot.log")"
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
        harness_fail "cannot configure Wine's X11 driver"
    wineserver -w
}

# wine_log_pixels DPI: the prefix's desktop at DPI dots per inch (192 for a display scaled to
# 200 %), as Windows' display settings store it. Wine reads the user's LogPixels before the
# machine's (HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts),
# and every Wine program reads it as it starts: call it after wine_prefix, before the program.
# The prefix is this test's own, so tests running beside it keep 96 dpi.
wine_log_pixels() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        harness_fail "cannot set LogPixels to $1 in the Wine prefix"
    # Wine's desktop process, started by the command above, must take the new value too.
    wineserver -w
}

# wine_path UNIX_PATH: the same file as Windows programs in the prefix name it (drive Z:).
wine_path() { printf 'Z:%s' "${1//\//\\}"; }

