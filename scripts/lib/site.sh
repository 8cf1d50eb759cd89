# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the web folder together from what the web preset built (build-web/web/): shared by
# scripts/web and by the test of a new build reaching the browsers (tests/web/new_build.sh),
# which makes its second build the same way. Sourced, not run.
#
# A school's server is rarely told how long the browsers may keep each file: nginx and Apache
# send by default a date and an ETag, and nothing else, so a browser keeps a file of some days
# for hours without asking (a tenth of its age). The site is named so that this never shows
# an old build, nor one build's .js with another's .wasm:
# - the program's pair is named after its content, programmes-HASH.js and programmes-HASH.wasm,
#   and the pages name that pair: a name never holds two contents;
# - the pages load the loader and the keypad with the build's name after a "?", so that a
#   new build's page never runs an old copy of either;
# - the service worker's cache is named after the build, and the page knows its build too, to
#   see when the server holds a newer one (programme.html.in).
# Only the pages, the service worker and the index keep their names (they are the addresses).

# tobrel_make_site FROM SITE [--uncompressed]: the folder SITE (made anew) from FROM, a folder
# such as build-web/web/; the build's name in TOBREL_SITE_BUILD. --uncompressed leaves out the
# gzip and brotli copies, which take half a minute and which a server without the options of
# the README ignores.
tobrel_make_site() {
  local from=$1 site=$2 compress=1 programs p module build f
  [ "${3:-}" = --uncompressed ] && compress=0
  programs=$(dirname "${BASH_SOURCE[0]}")/../../apps/programs.txt
  rm -rf "$site"
  mkdir -p "$site"
  cp -r "$from/polices" "$from/guide" "$site/"
  cp "$from/index.html" "$from/qtloader.js" "$from/clavier.js" "$from/hors-ligne.js" "$site/"
  for p in $(grep '^[A-Za-z]' "$programs"); do cp "$from/$p.html" "$site/"; done
  # The nine pages load one program, told by each page which to be.
  module=programmes-$(cat "$from/programmes.js" "$from/programmes.wasm" | sha256sum | cut -c1-16)
  cp "$from/programmes.js" "$site/$module.js"
  cp "$from/programmes.wasm" "$site/$module.wasm"
  sed -i "s/@TOBREL_MODULE@/$module/g" "$site"/*.html
  # The build's name covers every file, the program's pair among them.
  build=$(cat "$site"/*.html "$site"/*.js "$site"/*.wasm | sha256sum | cut -c1-16)
  sed -i "s/@TOBREL_BUILD@/$build/g" "$site"/*.html "$site/hors-ligne.js"
  # A server that finds NAME.gz or NAME.br beside NAME sends it compressed (see the README);
  # brotli at its best, which takes half a minute and saves a tenth of the download.
  if [ "$compress" = 1 ]; then
    for f in "$site"/*.wasm "$site"/*.js; do
      gzip -9 -k -n "$f"
      brotli -q 11 -k "$f"
    done
  fi
  TOBREL_SITE_BUILD=$build
}

# tobrel_site_module SITE: the name of the program's pair in a folder made above
# (programmes-HASH), or false when there is none.
tobrel_site_module() {
  local wasm
  wasm=$(find "$1" -maxdepth 1 -name 'programmes-*.wasm' -printf '%f\n' 2>/dev/null | head -n 1)
  [ -n "$wasm" ] && echo "${wasm%.wasm}"
}
