#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signing: the build made without a certificate is unsigned; the signing step the build
# runs with one (apps/windows/sign.sh and the settings file the build writes for it), given
# throw-away keys made here, signs copies of the nine programs, the setup and the MSI so that
# osslsigncode verifies each against the key's certificate: from a PKCS#12 file with a
# password, from a .pfx without one, and from a key on a SoftHSM 2 token through PKCS#11.
# With a time-stamping authority (made here with openssl ts, over HTTP on localhost) each
# signature carries an RFC 3161 timestamp and still verifies at a date after the certificate
# has expired, where one without a timestamp does not. A second signing replaces the first;
# a wrong password or PIN signs nothing, says so, and never shows it.
# Usage: signing.sh BUILD_DIR (no Wine needed).
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
sign="$here/../../apps/windows/sign.sh"
for tool in osslsigncode openssl softhsm2-util python3; do
  command -v "$tool" >/dev/null || tobrel_skip "$tool is needed (packages osslsigncode, openssl, softhsm2, python3)"
done
softhsm=/usr/lib/softhsm/libsofthsm2.so
[ -r "$softhsm" ] || tobrel_skip "SoftHSM 2's PKCS#11 module is needed (package softhsm2)"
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

# The school's certificate, valid for two days.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
  -subj "/CN=Collège d'essai/O=Collège d'essai" -addext "extendedKeyUsage=codeSigning" >/dev/null 2>&1 &&
  openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" -passout pass:'mot de passe' &&
  openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/sans-mot-de-passe.pfx" -passout pass: ||
  fail "openssl could not make the test certificate"
# A date after it has expired.
expired=$(($(date +%s) + 5 * 86400))

# The time-stamping authority: its own certificate, for time stamping only.
tsa="$work/tsa"
mkdir "$tsa"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$tsa/tsa-key.pem" -out "$tsa/tsa-cert.pem" -days 30 \
  -subj "/CN=Horodatage d'essai" -addext "extendedKeyUsage=critical,timeStamping" \
  -addext "keyUsage=critical,digitalSignature" >/dev/null 2>&1 || fail "openssl could not make the authority's certificate"
echo 01 >"$tsa/serial"
cat >"$tsa/tsa.cnf" <<CONF
[tsa]
default_tsa = authority
[authority]
serial = $tsa/serial
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
CONF
tobrel_start_server tsa python3 -u "$here/tsa.py" "$tsa"
port=$(tobrel_first_line "$TOBREL_RUN_DIR/tsa.log" 20) || fail "the time-stamping authority did not start"
url="http://127.0.0.1:$port/"

# The token: a SoftHSM 2 store of this test's own, the key imported onto it.
export SOFTHSM2_CONF="$work/softhsm2.conf"
mkdir "$work/tokens"
printf 'directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n' "$work/tokens" >"$SOFTHSM2_CONF"
openssl pkcs8 -topk8 -nocrypt -in "$work/key.pem" -out "$work/key8.pem" &&
  softhsm2-util --init-token --free --label ecole --pin 4321 --so-pin 87654321 >/dev/null &&
  softhsm2-util --import "$work/key8.pem" --token ecole --label signature --id 01 --pin 4321 >/dev/null ||
  fail "SoftHSM 2 could not make the token"
rm -f "$work/key8.pem"

printf 'pkcs12=%s\n' "$work/cert.p12" >"$work/p12.txt"
printf 'pkcs12=%s\ntimestamp=%s\n' "$work/sans-mot-de-passe.pfx" "$url" >"$work/pfx.txt"
printf 'pkcs11-module=%s\nkey=%s\ncertificate=%s\ntimestamp=%s\n' "$softhsm" \
  'pkcs11:token=ecole;object=signature;type=private' "$work/cert.pem" "$url" >"$work/token.txt"

# copies NAME: fresh copies of the eleven files in $work/NAME, listed in `copies`.
copies() {
  rm -rf "${work:?}/$1"
  mkdir "$work/$1"
  cp "${files[@]}" "$work/$1/"
  copies=("$work/$1"/*)
}

# verified FILE [TIME]: FILE has one signature that verifies against the certificate (at TIME).
verified() {
  osslsigncode verify -in "$1" -CAfile "$work/cert.pem" -TSA-CAfile "$tsa/tsa-cert.pem" ${2:+-time "$2"} \
    >"$work/verify.log" 2>&1 && grep -q 'Number of verified signatures: 1' "$work/verify.log"
}

# Wrong passwords and PINs: nothing signed, said, and not shown.
copies wrong
for case in "p12.txt:faux-mot-de-passe" "pfx.txt:faux-mot-de-passe" "token.txt:9999"; do
  settings=${case%%:*} secret=${case#*:}
  TOBREL_SIGN_PASSWORD=$secret timeout 60 sh "$sign" "$work/$settings" "${copies[0]}" >"$work/wrong.log" 2>&1 &&
    fail "a wrong password or PIN ($settings) signed ${copies[0]##*/}"
  grep -q 'could not be signed' "$work/wrong.log" || fail "a wrong password or PIN ($settings) was not reported: $(cat "$work/wrong.log")"
  ! grep -qF -- "$secret" "$work/wrong.log" || fail "the wrong password or PIN ($settings) was shown"
  cmp -s "${copies[0]}" "${files[0]}" || fail "a failed signing ($settings) changed ${copies[0]##*/}"
done
echo "PASS: a wrong password or PIN signs nothing, is reported and never shown, for a .p12, a .pfx and the token"

# Each key signs the eleven files; the timestamped signatures outlive the certificate.
for case in "p12.txt:mot de passe:no" "pfx.txt::yes" "token.txt:4321:yes"; do
  settings=${case%%:*} rest=${case#*:}
  secret=${rest%%:*} stamped=${rest#*:}
  copies "${settings%.txt}"
  TOBREL_SIGN_PASSWORD=$secret timeout 300 sh "$sign" "$work/$settings" "${copies[@]}" >"$work/sign.log" 2>&1 ||
    fail "sign.sh with $settings failed: $(tail -5 "$work/sign.log")"
  ! grep -qF -- "${secret:-no secret}" "$work/sign.log" || fail "sign.sh with $settings showed the password or PIN"
  for f in "${copies[@]}"; do
    verified "$f" || fail "${f##*/} ($settings): no valid signature: $(tail -3 "$work/verify.log" | tr '\n' ' ')"
    if [ "$stamped" = yes ]; then
      grep -q 'Timestamp Server Signature verification: ok' "$work/verify.log" ||
        fail "${f##*/} ($settings): no timestamp that verifies"
      verified "$f" "$expired" || fail "${f##*/} ($settings): the timestamped signature does not verify after the certificate expired"
    else
      ! verified "$f" "$expired" || fail "${f##*/} ($settings): a signature without a timestamp verifies after the certificate expired"
    fi
  done
  echo "PASS: $settings signed the nine programs, the setup and the MSI, verified$([ "$stamped" = yes ] && echo ', timestamped and still valid after the certificate expired')"
done
[ "$(grep -c . "$tsa/requests")" -ge 22 ] || fail "the time-stamping authority was not asked for each of the 22 timestamped files"

copies again
TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/p12.txt" "${copies[0]}" &&
  TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/p12.txt" "${copies[0]}" || fail "signing again failed"
verified "${copies[0]}" || fail "signing again did not leave one signature"
echo "PASS: signing again leaves one signature"

# The settings are data: a value is one argument, never a command.
printf 'pkcs12=%s\ntimestamp=http://127.0.0.1:%s/$(touch %s)\n' "$work/cert.p12" "$port" "$work/ran" >"$work/odd.txt"
TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/odd.txt" "${copies[0]}" >/dev/null 2>&1
[ ! -e "$work/ran" ] || fail "a setting's value was run as a command"
printf 'pkcs12=%s\nbogus=1\n' "$work/cert.p12" >"$work/odd.txt"
TOBREL_SIGN_PASSWORD='mot de passe' sh "$sign" "$work/odd.txt" "${copies[0]}" >/dev/null 2>&1 && fail "an unknown setting was taken"
echo "PASS: the settings are read as data, an unknown one refused"
