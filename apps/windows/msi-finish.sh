#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the MSI package made by wixl what wixl leaves out: the version (and French, 1036, as
# language) of each program's file record, so that Windows Installer compares the files it
# replaces by their versions, and French as the package's language in its summary, where
# wixl writes 1033 whatever the source says; and the secure properties: those the package's
# conditions read, which Windows Installer passes from an installation started without
# elevation to the one it runs elevated only when listed (wixl lists only the upgrade's).
#   msi-finish.sh MSI VERSION PUBLISHER PROGRAM...
set -eu
[ $# -ge 4 ] || { echo "usage: msi-finish.sh MSI VERSION PUBLISHER PROGRAM..." >&2; exit 2; }
msi=$1 version=$2 publisher=$3
shift 3
case $version in *[!0-9.]*|'') echo "msi-finish.sh: not a version: $version" >&2; exit 2 ;; esac
for program in "$@"; do
  case $program in *[!A-Za-z0-9_]*|'') echo "msi-finish.sh: not a program's name: $program" >&2; exit 2 ;; esac
  msibuild "$msi" -q "UPDATE File SET Version = '$version', Language = '1036' WHERE File = '$program.exe'"
done
msibuild "$msi" -q "UPDATE Property SET Value = 'OLDERFOUND;NEWERFOUND;SETUPINSTALLED;WINDOWSBUILD;REPLACESETUP;ALLOWDOWNGRADE' WHERE Property = 'SecureCustomProperties'"
# The summary's template (platform;language) and author; its package code is kept.
code=$(msiinfo suminfo "$msi" | sed -n 's/^Revision number (UUID): *//p')
[ -n "$code" ] || { echo "msi-finish.sh: no package code in $msi" >&2; exit 1; }
msibuild "$msi" -s "Tobrel 5e $version" "$publisher" "x64;1036" "$code"
