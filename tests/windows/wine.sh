# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows tests: a private Wine prefix in which the Windows programs run.
# Sourced, not run.

# Exits with 77 (a skipped test) unless Debian's 64-bit Wine is there; sets WINE and
# WINESERVER.
tobrel_need_wine() {
  WINE=$(command -v wine64 || true)
  [ -n "$WINE" ] || WINE=/usr/lib/wine/wine64
  WINESERVER=$(command -v wineserver || true)
  [ -n "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
  if [ ! -x "$WINE" ] || [ ! -x "$WINESERVER" ]; then
    echo "Wine is needed to run the Windows programs (package wine64)"
    exit 77
  fi
  export WINEDEBUG=-all
  # No Mono nor Gecko: Wine would offer to download them. No menu builder: it would copy
  # every Start-menu entry into the Linux desktop's menus, outside the prefix.
  export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
}

# tobrel_wine_test: what every Windows test opens with: Wine there (or the test skipped), the
# prefix tests/windows/run made for it, and its Wine server stopped when the test ends.
tobrel_wine_test() {
  tobrel_need_wine
  [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: no WINEPREFIX"; exit 1; }
  tobrel_on_exit '"$WINESERVER" -k 2>/dev/null'
}

# tobrel_wine_windows VERSION: the version of Windows that Wine says it is (win10, win81, win7).
# Debian's Wine 8 says Windows 7 by default, where the installers refuse to install.
tobrel_wine_windows() {
  (unset DISPLAY; "$WINE" winecfg -v "$1" >/dev/null 2>&1) && "$WINESERVER" -w
}

# tobrel_wine_status COMMAND_LINE: runs a Windows command line (quoted as Windows wants it) from
# a batch file, waits for it, and prints its whole status: Wine's own exit status keeps only
# the low byte of a Windows one (1603 would read 67).
tobrel_wine_status() {
  local dir
  dir=$(mktemp -d)
  printf '@start "" /wait %s\r\n@echo %%ERRORLEVEL%%>"%s"\r\n' "$1" "$("$WINE" winepath -w "$dir/status" 2>/dev/null)" >"$dir/run.bat"
  "$WINE" cmd /c "$("$WINE" winepath -w "$dir/run.bat" 2>/dev/null)" >/dev/null 2>&1
  "$WINESERVER" -w
  tr -d '\r ' <"$dir/status" 2>/dev/null || echo none
  rm -rf "$dir"
}

# tobrel_build_publisher BUILD_DIR: the publisher the build was configured with (TOBREL_PUBLISHER).
tobrel_build_publisher() {
  sed -n 's/^TOBREL_PUBLISHER:STRING=//p' "$1/CMakeCache.txt"
}

# tobrel_wine_shots: sets `shots` to a fresh folder for the test's screenshots, removed at the
# end unless TOBREL_KEEP_SHOTS is set (its path is then printed).
tobrel_wine_shots() {
  shots=$(mktemp -d)
  tobrel_on_exit '[ -n "${TOBREL_KEEP_SHOTS:-}" ] && echo "screenshots: $shots" || rm -rf "$shots"'
}

# tobrel_wine_prefix DIR: makes a fresh prefix in DIR and exports WINEPREFIX. The free fonts
# that stand in for Windows' own on Linux go into its font folder, and Wine is told to give
# them for the four families the programs ask for, as a Windows PC has them.
tobrel_wine_prefix() {
  export WINEPREFIX=$1
  (unset DISPLAY; "$WINE" wineboot -i >/dev/null 2>&1) || return 1
  "$WINESERVER" -w
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" f
  for f in /usr/share/fonts/opentype/comic-neue/*.otf /usr/share/fonts/truetype/liberation2/*.ttf \
    /usr/share/fonts/truetype/dejavu/*.ttf; do
    [ -f "$f" ] && cp "$f" "$fonts/"
  done
  local asked installed
  while IFS='=' read -r asked installed; do
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$asked" /d "$installed" /f >/dev/null 2>&1 || return 1
  done <<'LIST'
Comic Sans MS=Comic Neue
Arial=Liberation Sans
Times New Roman=Liberation Serif
Verdana=DejaVu Sans
LIST
  "$WINESERVER" -w
}

# tobrel_wine_state: what the prefix holds, one line a file (its path and size), then the
# registry, without what Wine itself rewrites at every start: the times it stamps on the
# keys it saves, and the devices it finds again on each display (display adapters,
# monitors, their drivers and dates).
tobrel_wine_state() {
  (
    cd "$WINEPREFIX" || exit 1
    find . \( -type f -o -type l \) ! -name '*.reg' -printf '%p %s\n' | LC_ALL=C sort
    local reg
    for reg in system.reg user.reg userdef.reg; do
      [ -f "$reg" ] || continue
      awk -v file="$reg" '
        /^\[/ {
          sub(/\] [0-9]+$/, "]")
          hardware = ($0 ~ /^\[System\\\\CurrentControlSet\\\\(Enum|Control\\\\(Class|Video|DeviceClasses))/)
        }
        /^#time=/ || hardware { next }
        { print file ": " $0 }' "$reg"
    done
  )
}
