#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signing: the build made without a certificate is unsigned; the signing step the build
# runs with one (apps/windows/sign.sh), given a throw-away self-signed certificate made
# here, signs copies of the nine programs, the setup and the MSI so that osslsigncode
# verifies each against that certificate, and a second signing replaces the first; a wrong
# password signs nothing and says so.
# Usage: signing.sh BUILD_DIR (no Wine needed).
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
sign="$here/../../apps/windows/sign.sh"
for tool in osslsigncode openssl; do
  command -v "$tool" >/dev/null || tobrel_skip "$tool is needed (package $tool)"
done
work=$(mktemp -d)
tobrel_on_exit 'rm -rf "$work"'
files=("$build"/apps/*.exe "$build"/Tobrel5-*-setup.exe "$build"/Tobrel5-*.msi)
[ "${#files[@]}" = 11 ] && [ -f "${files[10]}" ] || fail "not the nine programs, the setup and the MSI in $build: ${files[*]##*/}"

# Unless the build was given a certificate, nothing is signed.
if ! grep -q . "$build/apps/windows/signing.txt" 2>/dev/null; then
  for f in "${files[@]}"; do
    osslsigncode extract-signature -in "$f" -out "$work/found" >/dev/null 2>&1 && fail "${f##*/} is signed, with no certificate given"
  done
  echo "PASS: without a certificate, the build's eleven files are unsigned"
fi

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
  -subj "/CN=Collège d'essai/O=Collège d'essai" -addext "extendedKeyUsage=codeSigning" >/dev/null 2>&1 &&
  openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" -passout pass:'mot de passe' ||
  fail "openssl could not make the test certificate"
mkdir "$work/files"
cp "${files[@]}" "$work/files/"
copies=("$work"/files/*)

TOBREL_SIGN_PASSWORD=wrong sh "$sign" "$work/cert.p12" "${copies[0]}" 2>"$work/wrong.log" &&
  fail "a wrong password signed ${copies[0]##*/}"
grep -q 'could not be signed' "$work/wrong.log" || fail "a wrong password was not reported: $(cat "$work/wrong.log")"
cmp -s "${copies[0]}" "${files[0]}" || fail "a failed signing changed ${copies[0]##*/}"

TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/cert.p12" "${copies[@]}" || fail "sign.sh failed"
for f in "${copies[@]}"; do
  osslsigncode verify -in "$f" -CAfile "$work/cert.pem" >"$work/verify.log" 2>&1 ||
    fail "${f##*/}: no valid signature: $(tail -3 "$work/verify.log" | tr '\n' ' ')"
  grep -q 'Number of verified signatures: 1' "$work/verify.log" || fail "${f##*/}: not one signature"
done
echo "PASS: the nine programs, the setup and the MSI signed and verified against the certificate"
TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/cert.p12" "${copies[0]}" || fail "signing again failed"
osslsigncode verify -in "${copies[0]}" -CAfile "$work/cert.pem" 2>&1 | grep -q 'Number of verified signatures: 1' ||
  fail "signing again did not leave one signature"
echo "PASS: signing again leaves one signature"
