# Runs an installed tree's program on the test's virtual desktop (tests/desktop/harness.sh) and
# reads what it saved. Source it after harness.sh, call harness_init and start X and the
# window manager first.

# installed_start PROGRAM FOLDER: starts PROGRAM in FOLDER, as a menu entry whose working
# folder is FOLDER does, and waits for its main window, which shows only once a skin loaded
# (with no skin at all the program ends after its error box). The window must have the size
# of the built-in skin.
installed_start() {
    local program=$1 folder=$2 skin w h want
    skin=$(dirname "$program")/../share/lentix/Skins/Rdx6g/Rdx6g.ini
    (cd "$folder" && exec "$program") >"$HARNESS_DIR/lentix.out" 2>&1 &
    HARNESS_PIDS+=($!)
    installed_pid=$!
    harness_wait 15 harness_has_window ':: Lentix ::' ||
        harness_fail "$program shows no main window; it said: $(cat "$HARNESS_DIR/lentix.out")"
    harness_find_window ':: Lentix ::'
    read -r _ _ w h < <(harness_geometry "$HARNESS_WINDOW")
    want=$(harness_ini "$skin" Window NormalSize | tr ',' ' ' | cut -d' ' -f1-2)
    [[ "$w $h" == "$want" ]] || harness_fail "the window is ${w}x$h, the built-in skin's NormalSize is ${want/ /x}"
}

# installed_stop: ends the program as the desktop does; it saves its settings.
installed_stop() {
    kill -TERM "$installed_pid"
    local status=0
    wait "$installed_pid" || status=$?
    ((status == 0)) || harness_fail "after SIGTERM the program exited with status $status"
}

# installed_expect_stored NAME TEXT: the settings file holds the string value NAME = TEXT.
installed_expect_stored() {
    local settings=$XDG_CONFIG_HOME/lentix/settings.reg
    grep -qxF "\"$1\"=\"$2\"" "$settings" || harness_fail "\"$1\" is not \"$2\" in the settings file:
$(cat "$settings")"
}
