# What the tests of the Windows packages share: where the prefix keeps the install, the
# shortcut and the settings, the registry's values, the installed files, and the icon images
# a Windows executable carries. Source it after wine_harness.sh and call install_layer_init
# after wine_prefix.

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lentix'
settings_key='HKCU\Software\Orvek Software\Lentix'

# Where the prefix keeps what Windows programs call %LOCALAPPDATA% and %APPDATA%.
windows_folder() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r' | sed 's:/$::'; }

# Sets install_win and install_dir (the default install folder as Windows and as Unix name
# it) and shortcut_win and shortcut (the Start-menu shortcut).
install_layer_init() {
    install_win="$(windows_folder LOCALAPPDATA)\\Programs\\Lentix"
    install_dir=$(unix_path "$install_win")
    shortcut_win="$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Lentix.lnk"
    shortcut=$(unix_path "$shortcut_win")
    [[ $install_dir == "$WINEPREFIX"/* && $shortcut == "$WINEPREFIX"/* ]] ||
        harness_fail "the prefix's folders are not found: '$install_dir', '$shortcut'"
}

# files_in FOLDER: the files in it and in its folders, one path a line, sorted.
files_in() { (cd "$1" && find . -type f | sed 's:^\./::' | LC_ALL=C sort); }

# registry_value KEY NAME: the text (or the number) stored under KEY.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print; found = 1 } END { exit !found }'
}

# icon_images WINDRES EXE: a digest of the icon images EXE carries, whatever their names.
icon_images() {
    "$1" -i "$2" -O rc 2>/dev/null |
        awk '/RT_ICON \*\// { on = 1; image = ""; next } on && /^END/ { print image; on = 0 } on { image = image $0 }' |
        LC_ALL=C sort | md5sum | cut -d' ' -f1
}
