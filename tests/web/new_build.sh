#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new build reaches the pupils: the site served by Debian's nginx with its default
# configuration for a folder (ETag and Last-Modified, no Cache-Control), its files some days
# old, opened in Chromium and in Firefox ESR; then new builds copied in, over the old one or in
# place of the whole folder: F5 and a new tab must run the new build, its .js and its .wasm
# together, and the service worker must keep the new files (new_build.mjs). The new builds are
# made from the built one by scripts/lib/site.sh, as scripts/web makes it, each with a .wasm
# that differs by a custom section (which the browsers ignore).
# nginx runs as an instance of this test alone: its own prefix, configuration, logs and port
# in the test's folder, as a user without privileges; the system's nginx is left alone.
# Usage: tests/web/new_build.sh [WEB]   (build-web/web by default, after scripts/web)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/setup.sh"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/site.sh"
web=${1:-$here/../../build-web/web}
[ -f "$web/programmes.wasm" ] || tobrel_skip "web: skipped: $web holds no web build (scripts/web builds it)"
web=$(cd "$web" && pwd)
tobrel_install_or_skip "${TOBREL_BROWSER_PACKAGES[@]}"
tobrel_run_dir
work=$TOBREL_RUN_DIR
"$here/npm.sh" "$work" "$here/new_build.mjs" || exit 1
# nginx's workers read the files as a user without privileges: a folder of their own, which
# they can reach, removed at the end.
served=$(mktemp -d "${TMPDIR:-/tmp}/tobrel-nginx.XXXXXX")
tobrel_on_exit "rm -rf '$served'"
mkdir -p "$served/site" "$served/logs" "$served/temp"
runas=()
[ "$(id -u)" -eq 0 ] && runas=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
chmod 755 "$served"

# The builds: the one built, then three others that differ from it and from each other.
builds=$work/builds
mkdir -p "$builds"
for name in A B C D; do
  from=$work/web-$name
  mkdir -p "$from"
  for f in "$web"/*; do
    case $(basename "$f") in
      bench_label.*) ;;
      programmes.wasm) python3 - "$f" "$from/programmes.wasm" "$name" <<'EOF' ;;
import sys
wasm = open(sys.argv[1], "rb").read()
# A custom section (id 0), its name and one byte: a valid module that runs the same.
if sys.argv[3] != "A":
    body = bytes([15]) + b"tobrel-new-test" + sys.argv[3].encode()
    wasm += bytes([0, len(body)]) + body
open(sys.argv[2], "wb").write(wasm)
EOF
      *) cp -r "$f" "$from/" ;;
    esac
  done
  tobrel_make_site "$from" "$builds/$name" --uncompressed || fail "web: build $name could not be made"
  rm -rf "$from"
done

# Debian's nginx.conf and its default site, with this test's paths and port in place of the
# system's.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$served/nginx.conf" <<EOF
daemon off;
worker_processes 1;
pid $served/nginx.pid;
error_log $served/logs/error.log;
events {
    worker_connections 768;
}
http {
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log $served/logs/access.log;
    gzip on;
    client_body_temp_path $served/temp/body;
    proxy_temp_path $served/temp/proxy;
    fastcgi_temp_path $served/temp/fastcgi;
    uwsgi_temp_path $served/temp/uwsgi;
    scgi_temp_path $served/temp/scgi;
    server {
        listen 127.0.0.1:$port default_server;
        root $served/site;
        index index.html index.htm;
        server_name _;
        location / {
            try_files \$uri \$uri/ =404;
        }
    }
}
EOF
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$served"
tobrel_start_server nginx "${runas[@]}" nginx -p "$served" -e "$served/logs/error.log" -c "$served/nginx.conf"
nginx_answers() { python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; }
# The first build is in place before the server answers anything.
cp -r "$builds/A/." "$served/site/"
tobrel_wait_for "nginx to answer on port $port" "$TOBREL_SERVER_LIMIT" nginx_answers ||
  fail "web: nginx did not start: $(cat "$served/logs/error.log" 2>/dev/null)"
tobrel_on_fail "echo '  nginx answered:'; tail -n 30 '$served/logs/access.log' | sed 's/^/    | /'"

shots=${TOBREL_WEB_SHOTS:-$work/shots}
mkdir -p "$shots/chromium" "$shots/firefox"
status=0
node "$work/new_build.mjs" chromium "http://127.0.0.1:$port" "$served/site" "$builds" "$served/logs/access.log" "$shots/chromium" ||
  status=1
if tobrel_start_xvfb 1280x1024x24; then
  node "$work/new_build.mjs" firefox "http://127.0.0.1:$port" "$served/site" "$builds" "$served/logs/access.log" "$shots/firefox" ||
    status=1
else
  status=1
fi
[ "$status" = 0 ] || fail "web: a new build did not reach a browser"
echo "web: every new build reached both browsers"
