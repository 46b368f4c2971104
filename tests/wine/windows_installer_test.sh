#!/usr/bin/env bash
# The Windows installer under Wine, as a user's silent installation: it installs Tessaro into
# Program Files with a Start-menu entry and an entry under Add/Remove Programs and writes no
# settings file; the installed program starts; its uninstaller, silent as well, leaves nothing
# of it behind.
#
#   windows_installer_test.sh INSTALLER
#
# Runs in the Wine prefix the environment names (scripts/test-wine, scripts/wine-session.sh).
set -euo pipefail
installer=${1:?the installer to test}
[[ -f $installer ]] || { echo "no installer $installer (scripts/package-windows makes it)"; exit 1; }
installer=$(realpath "$installer")

failures=0
check() {  # check DESCRIPTION COMMAND...: runs the command, counts a failure when it fails
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then echo "ok:     $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
absent() { [[ ! -e $1 ]]; }

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaro'
install_dir=$(winepath -u 'C:\Program Files\Tessaro')
install_dir=${install_dir%/}
start_menu_entry=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tessaro.lnk')
user_settings_dir=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')\\Tessaro")
installed_files=(tessaro.exe Lumotek.wav tessaro.html LICENSE.txt README.txt Uninstall.exe)

# A prefix of an earlier run may still hold an installation: the test starts without one.
absent "$install_dir" || { echo "$install_dir exists before the installation"; exit 1; }

wine "$installer" /S
for file in "${installed_files[@]}"; do
  check "installed $file" test -f "$install_dir/$file"
done
check "the program is a Windows program" grep -q "PE32+" <(file "$install_dir/tessaro.exe")
check "installed nothing else" \
  test "$(find "$install_dir" -mindepth 1 | wc -l)" -eq "${#installed_files[@]}"
check "Start-menu entry" test -f "$start_menu_entry"
check "registered for Add/Remove Programs" wine reg query "$uninstall_key" /v UninstallString
check "Add/Remove Programs shows the name" grep -q "Tessaro" \
  <(wine reg query "$uninstall_key" /v DisplayName)
check "no settings file beside the program" absent "$install_dir/Glimfield.ini"
check "no settings file in the user's folder" absent "$user_settings_dir"

# The installed program starts and shows its window, and Esc ends it.
wine "$install_dir/tessaro.exe" >/dev/null 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --name 'Tessaro 2.2 - Pogo Version' | head -n 1 || true)
check "the installed program shows its window" test -n "$window"
[[ -n $window ]] && xdotool windowactivate --sync "$window" key Escape
check "Esc ends the installed program" timeout 10 tail --pid="$program" -f /dev/null
# A program that did not end would keep the uninstaller from removing its file.
kill "$program" 2>/dev/null || true
check "no settings file after running it" absent "$install_dir/Glimfield.ini"

# The uninstaller copies itself into the temporary folder and runs from there (so that it can
# remove its own file), which ends only after this command: wait until the folder has gone.
wine "$install_dir/Uninstall.exe" /S
for _ in $(seq 600); do
  absent "$install_dir" && break
  sleep 0.1
done
check "removed the program's folder" absent "$install_dir"
check "removed the Start-menu entry" absent "$start_menu_entry"
check "removed the Add/Remove Programs entry" bash -c "! wine reg query '$uninstall_key'"

echo "$failures failed"
[[ $failures -eq 0 ]]
