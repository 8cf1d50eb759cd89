#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows programs and packages (.exe, .msi) in place with a school's code-signing
# certificate, so that Windows names the publisher and allow-lists by publisher work.
#   sign.sh CERTIFICATE.p12 FILE...
# The certificate's password comes from the environment (TOBREL_SIGN_PASSWORD), never from
# a file of the project nor from the command line, which other users can read.
set -eu
[ $# -ge 2 ] || { echo "usage: sign.sh CERTIFICATE.p12 FILE..." >&2; exit 2; }
certificate=$1
shift
[ -r "$certificate" ] || { echo "sign.sh: cannot read the certificate $certificate" >&2; exit 1; }
if [ -z "${TOBREL_SIGN_PASSWORD+set}" ]; then
  echo "sign.sh: TOBREL_SIGN_PASSWORD (the certificate's password) is not set" >&2
  exit 1
fi
command -v osslsigncode >/dev/null || { echo "sign.sh: osslsigncode is needed (package osslsigncode)" >&2; exit 1; }
password=$(mktemp)
trap 'rm -f "$password" "$signed"' EXIT
signed=
printf '%s' "$TOBREL_SIGN_PASSWORD" >"$password"
for file in "$@"; do
  signed="$file.signed"
  # A file signed before (a rebuild that kept it) gets its signature replaced, not a second.
  osslsigncode remove-signature -in "$file" -out "$signed" >/dev/null 2>&1 && mv "$signed" "$file"
  osslsigncode sign -pkcs12 "$certificate" -readpass "$password" -h sha256 -n "Tobrel 5e" \
    -in "$file" -out "$signed" >/dev/null || { echo "sign.sh: $file could not be signed" >&2; exit 1; }
  mv "$signed" "$file"
done
