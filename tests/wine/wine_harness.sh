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

# An awk program that checks the main window's picture ("x y r g b" lines, read after the
# skin's picture at scale n) with the pointer at (cx, cy): the skin's picture enlarged n times
# outside the elements, the known desktop where the skin is transparent, the screen around
# the pointer device pixel for device pixel over the whole zoom view, and the colour under it
# in the swatch. Its variables: n, wx, wy, cx, cy, trans, elements (the skin's rectangles,
# ";"-separated), zoom and swatch; with $HARNESS_KNOWN before it. One line for each failed
# check.
WINE_WINDOW_CHECK='
    function inside(x, y, r,   f) { split(r, f, " "); return x >= f[1] * n && y >= f[2] * n && x < (f[1] + f[3]) * n && y < (f[2] + f[4]) * n }
    function expect(what, x, y, want) {
        if ((x " " y) in shot && shot[x " " y] == want) return
        if (!(what in bad)) first[what] = "(" x "," y ") is " shot[x " " y] ", not " want
        bad[what]++
    }
    FNR == 1 { file++ }
    file == 1 { skin[$1 " " $2] = $3 " " $4 " " $5; next }
    { shot[$1 " " $2] = $3 " " $4 " " $5 }
    END {
        k = split(elements, rects, ";")
        for (p in skin) {
            split(p, xy, " "); x = xy[1]; y = xy[2]
            if (skin[p] == trans) { expect("shape: the desktop shows where the skin is transparent", x, y, known(wx + x, wy + y)); continue }
            covered = 0
            for (i = 1; i <= k; i++) if (inside(x, y, rects[i])) covered = 1
            if (!covered) expect("surface: the skin picture (enlarged n times) shows outside the elements", x, y, skin[p])
        }
        split(zoom, z, " "); zw = z[3] * n; zh = z[4] * n
        for (j = 0; j < zh; j++) for (i = 0; i < zw; i++)
            expect("zoom view: the screen around the pointer at 100 %", z[1] * n + i, z[2] * n + j, known(cx - int(zw / 2) + i, cy - int(zh / 2) + j))
        split(swatch, s, " ")
        for (j = 0; j < s[4] * n; j++) for (i = 0; i < s[3] * n; i++) expect("swatch: the colour under the pointer", s[1] * n + i, s[2] * n + j, known(cx, cy))
        for (what in bad) print what ": " bad[what] " pixels wrong, first " first[what]
    }'
