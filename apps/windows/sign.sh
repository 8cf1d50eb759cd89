#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows programs and packages (.exe, .msi) in place with a school's code-signing key,
# so that Windows names the publisher and allow-lists by publisher work.
#   sign.sh SETTINGS FILE...
# SETTINGS holds one setting a line (the build writes it, apps/windows/Windows.cmake):
#   pkcs12=FILE           the key and its certificate in a PKCS#12 file (.p12, .pfx), or
#   pkcs11-module=FILE    the PKCS#11 module of the token or HSM that holds the key,
#   key=URI               the key's pkcs11: URI on it,
#   certificate=FILE|URI  its certificate: a PEM or DER file, or a pkcs11: URI on the token;
#   pkcs11-engine=FILE    (optional) OpenSSL's PKCS#11 engine, where osslsigncode does not
#                         find it itself;
#   timestamp=URL         (optional) an RFC 3161 time-stamping authority, so that the
#                         signature stays valid once the certificate has expired.
# The password of the PKCS#12 file, or the token's PIN, comes from the environment
# (TOBREL_SIGN_PASSWORD; empty for a file without one), never from a file of the project nor
# from the command line, which other users can read; it is never printed.
set -eu
[ $# -ge 2 ] || { echo "usage: sign.sh SETTINGS FILE..." >&2; exit 2; }
settings=$1
shift
[ -r "$settings" ] || { echo "sign.sh: cannot read the settings $settings" >&2; exit 1; }
pkcs12='' module='' engine='' key='' certificate='' timestamp=''
# Read as data, never run: a value is one argument of osslsigncode, whatever it holds.
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    pkcs12=*) pkcs12=${line#*=} ;;
    pkcs11-module=*) module=${line#*=} ;;
    pkcs11-engine=*) engine=${line#*=} ;;
    key=*) key=${line#*=} ;;
    certificate=*) certificate=${line#*=} ;;
    timestamp=*) timestamp=${line#*=} ;;
    '' | '#'*) ;;
    *) echo "sign.sh: unknown setting in $settings: ${line%%=*}" >&2; exit 1 ;;
  esac
done <"$settings"

if [ -n "$module" ]; then
  [ -n "$key" ] && [ -n "$certificate" ] || { echo "sign.sh: a token needs key= and certificate= as well" >&2; exit 1; }
  [ -r "$module" ] || { echo "sign.sh: cannot read the PKCS#11 module $module" >&2; exit 1; }
  case $certificate in
    pkcs11:*) ;;
    *) [ -r "$certificate" ] || { echo "sign.sh: cannot read the certificate $certificate" >&2; exit 1; } ;;
  esac
elif [ -n "$pkcs12" ]; then
  [ -r "$pkcs12" ] || { echo "sign.sh: cannot read the certificate $pkcs12" >&2; exit 1; }
else
  echo "sign.sh: $settings names no key (pkcs12= or pkcs11-module=)" >&2
  exit 1
fi
case $timestamp in
  '' | http://* | https://*) ;;
  *) echo "sign.sh: the time-stamping authority is not an http:// or https:// URL: $timestamp" >&2; exit 1 ;;
esac
case $timestamp in *[[:space:]]*) echo "sign.sh: the time-stamping authority's URL holds a space" >&2; exit 1 ;; esac
if [ -z "${TOBREL_SIGN_PASSWORD+set}" ]; then
  echo "sign.sh: TOBREL_SIGN_PASSWORD (the certificate's password or the token's PIN; empty if none) is not set" >&2
  exit 1
fi
command -v osslsigncode >/dev/null || { echo "sign.sh: osslsigncode is needed (package osslsigncode)" >&2; exit 1; }

password=$(mktemp)
signed=
trap 'rm -f "$password" "$password.log" "$signed"' EXIT
printf '%s\n' "$TOBREL_SIGN_PASSWORD" >"$password"

# sign IN OUT: osslsigncode with the key, the password or PIN read from its file.
sign() {
  if [ -n "$module" ]; then
    set -- -pkcs11module "$module" ${engine:+-pkcs11engine "$engine"} -key "$key" -in "$1" -out "$2"
    case $certificate in
      pkcs11:*) set -- -pkcs11cert "$certificate" "$@" ;;
      *) set -- -certs "$certificate" "$@" ;;
    esac
  else
    set -- -pkcs12 "$pkcs12" -in "$1" -out "$2"
  fi
  if [ -n "$timestamp" ]; then
    set -- -ts "$timestamp" "$@"
  fi
  osslsigncode sign -readpass "$password" -h sha256 -n "Tobrel 5e" "$@"
}

for file do
  signed="$file.signed"
  # A file signed before (a rebuild that kept it) gets its signature replaced, not a second.
  osslsigncode remove-signature -in "$file" -out "$signed" >/dev/null 2>&1 && mv "$signed" "$file"
  rm -f "$signed"
  if ! sign "$file" "$signed" >"$password.log" 2>&1; then
    echo "sign.sh: $file could not be signed:" >&2
    tail -n 5 "$password.log" >&2
    rm -f "$password.log"
    exit 1
  fi
  rm -f "$password.log"
  mv "$signed" "$file"
done
