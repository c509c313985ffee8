#!/usr/bin/env bash
# The Windows packages under Wine: the installer's silent install (/S) puts the zip's files in
# %LOCALAPPDATA%\Programs\Lentix, a Start-menu shortcut that starts the program in that folder
# and the uninstall entry in HKCU; the program started through the shortcut shows its skin
# and writes its settings at its exit; the silent uninstall removes the program's files, the
# shortcut and the entry, and leaves the settings and a skin the user added. The exe in them
# carries its icon, its version and its manifest (read with the resource compiler WINDRES);
# the installer and the uninstaller carry the same icon.
#
# usage: installer_test.sh path/to/Lentix-VERSION-setup.exe path/to/Lentix-VERSION-win64.zip VERSION WINDRES
set -euo pipefail

usage="usage: installer_test.sh path/to/Lentix-VERSION-setup.exe path/to/Lentix-VERSION-win64.zip VERSION WINDRES"
setup=${1:?$usage}
zip=${2:?$usage}
version=${3:?$usage}
windres=${4:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../desktop/harness.sh"
. "$here/wine_harness.sh"
. "$here/install_layer.sh"
. "$here/../desktop/skin_looks.sh"
[[ -f $setup ]] || harness_fail "the installer is missing: $setup"
[[ -f $zip ]] || harness_fail "the zip is missing: $zip"
zip=$(realpath "$zip")

harness_init
wine_init
# No menu entries on the host's desktop for the shortcuts the installer makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
harness_start_x 1024x768x24
wine_prefix

# The zip: one folder holding the program, its skins, the read-me and the licence.
unpacked=$HARNESS_DIR/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || harness_fail "cannot unpack $zip"
portable=$unpacked/Lentix-$version
for file in lentix.exe Readme.txt LICENSE Skins/Rdx6g/Rdx6g.ini; do
    [[ -f $portable/$file ]] || harness_fail "the zip holds no Lentix-$version/$file; it holds: $(cd "$unpacked" && find . -type f | tr '\n' ' ')"
done

# What Explorer, the taskbar and the system read from lentix.exe: the icon, the version, and
# the manifest's common controls 6 and per-monitor v2 DPI awareness.
resources=$("$windres" -i "$portable/lentix.exe" -O rc 2>/dev/null) || harness_fail "$windres cannot read lentix.exe's resources"
grep -q 'RT_GROUP_ICON' <<<"$resources" || harness_fail "lentix.exe carries no icon"
grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || harness_fail "lentix.exe carries no version $version"
manifest=$(strings -a "$portable/lentix.exe" | sed -n '/<assembly /,/<\/assembly>/p')
grep -q 'name="Microsoft.Windows.Common-Controls" version="6\.0\.0\.0"' <<<"$manifest" ||
    harness_fail "lentix.exe's manifest does not ask for the common controls 6: $manifest"
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$manifest" || harness_fail "lentix.exe's manifest does not declare per-monitor v2 DPI awareness: $manifest"

install_layer_init

# --- The silent install ----------------------------------------------------------------------

# Wine returns when the installer has ended.
wine "$setup" /S || harness_fail "the silent install ended with status $?"

# The installed files: the zip's, and the uninstaller.
expected=$( (files_in "$portable"; echo Uninstall.exe) | LC_ALL=C sort)
[[ $(files_in "$install_dir") == "$expected" ]] ||
    harness_fail "the install folder holds: $(files_in "$install_dir" | tr '\n' ' '), not: $(tr '\n' ' ' <<<"$expected")"
cmp -s "$portable/lentix.exe" "$install_dir/lentix.exe" || harness_fail "the installed lentix.exe differs from the zip's"

# The shortcut: to lentix.exe, with the install folder its working folder (a UTF-16 text of
# its own in the shortcut, after its length, which strings may read as one more letter).
[[ -f $shortcut ]] || harness_fail "no Start-menu shortcut: $shortcut"
strings -a "$shortcut" | grep -qiF "$install_win\\lentix.exe" || harness_fail "the shortcut does not point to $install_win\\lentix.exe"
strings -a -el "$shortcut" | want=${install_win,,} awk '{ text = tolower($0); want = ENVIRON["want"] } text == want || substr(text, 2) == want { found = 1 } END { exit !found }' ||
    harness_fail "the shortcut's working folder is not $install_win"

# The uninstall entry, as Settings' list of apps reads it.
expect_entry() {
    local value
    value=$(registry_value "$uninstall_key" "$1") || harness_fail "the uninstall entry has no $1"
    [[ $value == "$2" ]] || harness_fail "the uninstall entry's $1 is '$value', not '$2'"
}
expect_entry DisplayName Lentix
expect_entry DisplayVersion "$version"
expect_entry Publisher "Orvek Software"
expect_entry DisplayIcon "$install_win\\lentix.exe,0"
expect_entry InstallLocation "$install_win"
expect_entry UninstallString "\"$install_win\\Uninstall.exe\""
expect_entry QuietUninstallString "\"$install_win\\Uninstall.exe\" /S"
installed_kib=$(($(registry_value "$uninstall_key" EstimatedSize)))

# The installer and the uninstaller show Lentix's icon, not NSIS's.
program_icon=$(icon_images "$windres" "$portable/lentix.exe")
[[ $(icon_images "$windres" "$setup") == "$program_icon" ]] || harness_fail "the installer does not carry Lentix's icon"
[[ $(icon_images "$windres" "$install_dir/Uninstall.exe") == "$program_icon" ]] || harness_fail "the uninstaller does not carry Lentix's icon"
((installed_kib > 0)) || harness_fail "the uninstall entry's EstimatedSize is $installed_kib"

# --- The installed program, started through the shortcut -------------------------------------

skin_dir=$install_dir/Skins/Rdx6g
ini=$skin_dir/Rdx6g.ini
ini_fields() { harness_ini "$ini" "$1" "$2" | tr ',' ' '; }
declare -A rects
for name in Exit Minimize Shade Move OnTop Grid; do
    rects[$name]=$(ini_fields General "$name" | cut -d' ' -f1-4)
done
read -r main_w main_h < <(ini_fields Window NormalSize)
trans=$(ini_fields Colors TransColor)
shot=$HARNESS_DIR/shot.png
title=':: Lentix ::'
# Away from Wine's notification area at the top-left corner, in twips (15 to the pixel).
wine reg add "$settings_key" /v LastCoordX /t REG_SZ /d $((300 * 15)) /f >/dev/null 2>&1 &&
    wine reg add "$settings_key" /v LastCoordY /t REG_SZ /d $((200 * 15)) /f >/dev/null 2>&1 ||
    harness_fail "cannot write the first place into the registry"
xdotool mousemove 900 700
harness_spawn wine start "$shortcut_win"
harness_find_window "$title"
read -r wx wy w h < <(harness_geometry "$HARNESS_WINDOW")
[[ "$w $h" == "$main_w $main_h" ]] || harness_fail "the main window is ${w}x$h, not the skin's ${main_w}x$main_h"
expect_looks "the installed program's window" Exit=main Minimize=main Shade=main Move=main OnTop=main Grid=main
harness_keep_shot "$shot" installed
# Exit, pressed once the button lights under the pointer: the program has seen it there.
xdotool mousemove --sync $(centre Exit)
expect_looks "the pointer over Exit" Exit=over
xdotool click 1
harness_wait_gone "$title"
# The settings it wrote at its exit name the install folder, where the shortcut started it.
wait_settings() { [[ $(registry_value "$settings_key" ProgramPath) == "$install_win" ]]; }
harness_wait 10 wait_settings ||
    harness_fail "the program's settings name '$(registry_value "$settings_key" ProgramPath)' as its folder, not $install_win"

# --- The silent uninstall --------------------------------------------------------------------

# A skin the user added, which the uninstaller must leave with its folders.
mkdir -p "$install_dir/Skins/Mine"
echo '[Window]' >"$install_dir/Skins/Mine/Mine.ini"
# The uninstaller runs from a copy of itself in the temporary folder and returns at once:
# its work shows in the files, the shortcut and the entry going.
wine "$install_dir/Uninstall.exe" /S || harness_fail "the silent uninstall ended with status $?"
uninstalled() { [[ $(files_in "$install_dir") == Skins/Mine/Mine.ini && ! -e $shortcut ]] && ! registry_value "$uninstall_key" DisplayName >/dev/null; }
harness_wait 60 uninstalled ||
    harness_fail "after the uninstall the folder holds: $(files_in "$install_dir" | tr '\n' ' '); the shortcut $([[ -e $shortcut ]] && echo stays || echo is gone); the entry $(registry_value "$uninstall_key" DisplayName >/dev/null && echo stays || echo is gone)"
wait_settings || harness_fail "the uninstall removed the program's settings"
for name in CurrentSkinPath DefaultSkinFile; do
    registry_value "$settings_key\\Skins" "$name" >/dev/null || harness_fail "the uninstall removed the setting Skins\\$name"
done

echo "PASS: the installer under Wine (silent install of the zip's files into $install_win, the shortcut and its working folder, the uninstall entry; the installed program started through the shortcut with its skin; the silent uninstall keeps the settings and the user's skin; installed size $installed_kib KiB)"
