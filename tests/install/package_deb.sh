#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager would, in a clean Debian 12 chroot that holds
# only the build-essential packages and the Build-Depends, from the files a clone of the
# source holds; then, in a second chroot with lintian, man and Xvfb added, checks it:
# lintian --pedantic reports no error and no warning (and each info note left is explained
# in the README), apt installs it, each menu entry's Exec line opens its window, `man`
# shows the pages, and removing it leaves nothing. The files of the package are checked
# too: nine programs, nine valid menu entries with their icon, a valid metainfo, the
# teacher's guide.
#
# The chroots are cached in /var/cache/tobrel/package-chroot/ (TOBREL_CHROOT_CACHE), keyed
# by the suite, the mirror and the Build-Depends; every run works on overlays of them, so
# the cache stays clean and runs may go on side by side.
# Usage: package_deb.sh SOURCE_DIR [OUT_DIR]
# With OUT_DIR (scripts/release), the package, once it has passed every check, is copied there.
set -uo pipefail
source_dir=$(cd "$1" && pwd)
out_dir=${2:+$(cd "$2" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
suite=bookworm
cache=${TOBREL_CHROOT_CACHE:-/var/cache/tobrel/package-chroot}
tools=(lintian man-db xvfb x11-utils)
# The nine programs, from the one list the build reads too.
source "$here/../../scripts/lib/setup.sh"
programs=("${TOBREL_PROGRAMS[@]}")

skip() { tobrel_skip "SKIP: $*"; }

[ "$(id -u)" = 0 ] || skip "a chroot needs root"
# In mount and process namespaces of its own, the chroots' mounts and processes go with
# the test however it ends, killed by CTest's timeout included.
namespaces=(--mount --pid --fork --kill-child --propagation private)
if [ -z "${TOBREL_PACKAGE_NAMESPACE:-}" ] && unshare "${namespaces[@]}" true 2>/dev/null; then
  TOBREL_PACKAGE_NAMESPACE=1 exec unshare "${namespaces[@]}" "$0" "$@"
fi
# What a run killed before its clean-up left behind (never a live run's: they time out sooner).
find /var/tmp -maxdepth 1 -name 'tobrel-package.*' -mmin +240 -exec rm -rf --one-file-system {} + 2>/dev/null
for tool in debootstrap chroot mount flock sha256sum dpkg-deb desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || skip "$tool is missing (packages debootstrap, dpkg-dev, desktop-file-utils, appstream, file)"
done
grep -qw overlay /proc/filesystems || modprobe overlay 2>/dev/null
grep -qw overlay /proc/filesystems || skip "the kernel has no overlay file system for the chroots"

# The Debian mirror this machine's apt uses, and its security archive.
mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\/\{0,1\}\) *$/\1/p; s/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*\/debian\/\{0,1\}\) .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
security=$(sed -n 's/^URIs: *\([^ ]*debian-security\/\{0,1\}\) *$/\1/p; s/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*debian-security\/\{0,1\}\) .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | head -n1)
security=${security:-http://deb.debian.org/debian-security}

build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source_dir/debian/control" | grep -v '^#' | sed '$d')
key=$(printf '%s\n' 2 "$suite" "$mirror" "$security" "$build_depends" | sha256sum | cut -c1-16)
base=$cache/base-$key
checks=$cache/checks-$key-$(printf '%s\n' "${tools[@]}" | sha256sum | cut -c1-8)

work=$(mktemp -d /var/tmp/tobrel-package.XXXXXX)
mounted=()
pending=""
# Never crosses into a mount point: a chroot's /dev is the machine's.
remove() { rm -rf --one-file-system "$@"; }
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R -l "${mounted[i]}" 2>/dev/null; done
  [ -n "$pending" ] && remove "$pending"*
  remove "$work"
}
tobrel_on_exit cleanup
# A signal ends the script through its exit, so that the clean-up runs.
trap 'exit 143' TERM INT

# in_chroot ROOT COMMAND...: runs a command in ROOT with a clean environment.
in_chroot() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# overlay ROOT LOWER...: mounts a writable ROOT over the read-only layers (top first), with
# /proc, /dev and the host's name servers.
overlay() {
  local root=$1 lower
  shift
  lower=$(IFS=:; echo "$*")
  mkdir -p "$root" "$root.upper" "$root.work"
  mount -t overlay overlay -o "lowerdir=$lower,upperdir=$root.upper,workdir=$root.work" "$root" ||
    return 1
  mounted+=("$root")
  mount -t proc proc "$root/proc" && mounted+=("$root/proc") || return 1
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev") || return 1
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
  return 0
}
unmount() {
  umount -R "$1" || return 1
  unset 'mounted[-1]' 'mounted[-1]' 'mounted[-1]'
}

apt_in() {
  in_chroot "$1" apt-get -q -o Dpkg::Use-Pty=0 "${@:2}"
}

# The base: debootstrap's minimal system, build-essential and the Build-Depends.
make_base() {
  local new=$cache/new-base-$key.$$
  pending=$new
  echo "Making the build chroot in $base (once for these Build-Depends)"
  debootstrap --variant=minbase "$suite" "$new" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; return 1; }
  cat >"$new/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security $suite-security main
EOF
  # The machine's own apt settings (a proxy, an archive's validity dates) hold there too.
  grep -l '^ *Acquire' /etc/apt/apt.conf.d/* 2>/dev/null | while read -r conf; do cp "$conf" "$new/etc/apt/apt.conf.d/"; done
  printf '#!/bin/sh\nexit 101\n' >"$new/usr/sbin/policy-rc.d" && chmod +x "$new/usr/sbin/policy-rc.d"
  mkdir -p "$new/tmp/source" && cp -r "$source_dir/debian" "$new/tmp/source/"
  mount -t proc proc "$new/proc" && mounted+=("$new/proc")
  cp -L /etc/resolv.conf "$new/etc/resolv.conf" 2>/dev/null
  { apt_in "$new" update && apt_in "$new" build-dep -y --no-install-recommends /tmp/source && apt_in "$new" clean; } \
    >"$work/base.log" 2>&1
  local status=$?
  umount "$new/proc" && unset 'mounted[-1]' || return 1
  remove "$new/tmp/source" "$new/var/lib/apt/lists/"*_dists_* 2>/dev/null
  [ $status = 0 ] || { tail -n 20 "$work/base.log"; return 1; }
  mv "$new" "$base" && pending=""
}

# The checks layer over the base: lintian, man and an X server.
make_checks() {
  local new=$cache/new-checks-$key.$$
  pending=$new
  echo "Adding ${tools[*]} in $checks (once)"
  overlay "$new" "$base" || return 1
  { apt_in "$new" update && apt_in "$new" install -y --no-install-recommends "${tools[@]}" && apt_in "$new" clean; } \
    >"$work/checks.log" 2>&1
  local status=$?
  unmount "$new" || return 1
  [ $status = 0 ] || { tail -n 20 "$work/checks.log"; return 1; }
  remove "$new.upper/etc/resolv.conf" "$new.upper/var/lib/apt/lists/"*_dists_* 2>/dev/null
  mv "$new.upper" "$checks" && remove "$new" "$new.work" && pending=""
}

mkdir -p "$cache" || skip "cannot write $cache"
exec 9>"$cache/.lock"
flock 9
[ -d "$base" ] || make_base || skip "no Debian 12 chroot could be made (see above)"
[ -d "$checks" ] || make_checks || skip "the check tools could not be installed in the chroot (see above)"
flock -u 9

# The build, from the files a clone holds (with their changes not yet committed).
build_root=$work/build
overlay "$build_root" "$base" || skip "an overlay of the chroot could not be mounted"
mkdir -p "$build_root/build/tobrel5"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$build_root/build/tobrel5" ||
    fail "the source could not be copied"
else
  (cd "$source_dir" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$build_root/build/tobrel5" ||
    fail "the source could not be copied"
fi
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
echo "dpkg-buildpackage -us -uc -b in the build chroot ($jobs jobs)"
in_chroot "$build_root" DEB_BUILD_OPTIONS="parallel=$jobs" sh -c 'cd /build/tobrel5 && dpkg-buildpackage -us -uc -b' \
  >"$work/dpkg-buildpackage.log" 2>&1 || { tail -n 40 "$work/dpkg-buildpackage.log"; fail "dpkg-buildpackage"; }
mkdir -p "$work/out"
cp "$build_root"/build/*.deb "$build_root"/build/*.changes "$build_root"/build/*.buildinfo "$work/out/" ||
  fail "dpkg-buildpackage made no package"
unmount "$build_root"
deb=$(ls "$work"/out/tobrel5_*.deb | head -n1)
[ -f "$deb" ] || fail "no tobrel5 package among: $(ls "$work/out")"

# What the package holds.
dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
root=$work/root/usr
[ "$(ls "$root/bin" | wc -l)" = 9 ] || fail "usr/bin holds: $(ls "$root/bin")"
entries=("$root"/share/applications/*.desktop)
[ "${#entries[@]}" = 9 ] || fail "${#entries[@]} menu entries instead of 9"
for program in "${programs[@]}"; do
  [ -x "$root/bin/$program" ] || fail "$program is not installed"
  grep -lx "Exec=$program" "${entries[@]}" >/dev/null || fail "no menu entry starts $program"
done
icon=""
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not valid"
  grep -qx 'Categories=Education;Math;' "$entry" || fail "$(basename "$entry") is not in Education;Math;"
  grep -q '^Name=.*[5]e' "$entry" || fail "$(basename "$entry") has no French name"
  grep -q '^Comment=.' "$entry" || fail "$(basename "$entry") has no comment"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") names a missing icon '$icon'"
done
for size in 16 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no $size x $size icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size x $size PNG"
done
metainfo=("$root"/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" = 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file"
appstreamcli validate --pedantic --no-net "${metainfo[0]}" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the metainfo is not valid"; }
grep -q '^[EWIP]:' "$work/appstream.log" && { cat "$work/appstream.log"; fail "appstreamcli --pedantic has remarks"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "${metainfo[0]}" || fail "the metainfo does not name the GPL"
grep -q 'https\?://' "${metainfo[0]}" && fail "the metainfo names an address: $(grep -o 'https\?://[^<"]*' "${metainfo[0]}")"
for entry in "${entries[@]}"; do
  grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[0]}" ||
    fail "the metainfo does not launch $(basename "$entry")"
done
# The teacher's guide, whole and uncompressed (a browser opens it from the disk), registered
# with doc-base for the documentation browsers. dh_strip_nondeterminism may rewrite a
# picture's chunks, never its header (size and colours).
guide=$root/share/doc/tobrel5/guide
[ "$(cd "$source_dir/docs/guide" && find . -type f | sort)" = "$(cd "$guide" 2>/dev/null && find . -type f | sort)" ] ||
  fail "the package's guide holds: $(cd "$guide" 2>/dev/null && find . -type f | sort | tr '\n' ' ')"
for file in $(cd "$source_dir/docs/guide" && find . -type f); do
  case $file in
    *.png) cmp -s -n 33 "$source_dir/docs/guide/$file" "$guide/$file" || fail "the package's guide has another $file" ;;
    *) cmp -s "$source_dir/docs/guide/$file" "$guide/$file" || fail "the package's guide has another $file" ;;
  esac
done
grep -lqx 'Index: /usr/share/doc/tobrel5/guide/guide-enseignant.html' "$root"/share/doc-base/* 2>/dev/null ||
  fail "no doc-base registration names the guide: $(ls "$root/share/doc-base" 2>&1)"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland fonts-comic-neue fonts-liberation2 fonts-dejavu-core; do
  case ", $depends," in *", $package"[\ ,]*) ;; *) fail "the package does not depend on $package: $depends" ;; esac
done

# lintian, apt install, the menu entries, man, apt remove.
check_root=$work/check
overlay "$check_root" "$checks" "$base" || skip "an overlay of the chroot could not be mounted"
mkdir -p "$check_root/build" && cp "$work"/out/* "$check_root/build/"
# The test harness, for the X server and the waits there.
cp "$here/../../scripts/lib/xvfb.sh" "$check_root/build/"
in_chroot "$check_root" sh -c 'cd /build && lintian --pedantic -I -E --show-overrides --tag-display-limit 0 *.changes' \
  >"$work/lintian.log" 2>&1
grep -v '^running with root privileges' "$work/lintian.log"
grep -q '^[EWX]:\|^O:' "$work/lintian.log" && fail "lintian reports errors, warnings or overrides"
for tag in $(sed -n 's/^[IP]: [^ ]*: \([^ ]*\).*/\1/p' "$work/lintian.log" | sort -u); do
  grep -q "\`$tag\`" "$source_dir/README.md" || fail "lintian's note $tag is not explained in the README"
done

cat >"$check_root/build/check.sh" <<'EOF'
set -u
source /build/xvfb.sh
cd /build
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
find /usr /etc /opt -xdev | sort >/tmp/before
installed >/tmp/packages-before
apt-get -q -o Dpkg::Use-Pty=0 update >/tmp/apt.log 2>&1 &&
  apt-get -q -o Dpkg::Use-Pty=0 install -y --no-install-recommends ./tobrel5_*.deb >>/tmp/apt.log 2>&1 ||
  { tail -n 20 /tmp/apt.log; fail "apt install of the package"; }
dpkg -L tobrel5 >/tmp/files

tobrel_start_xvfb 1280x800x24 || fail "Xvfb did not start"
entries=$(grep '^/usr/share/applications/.*\.desktop$' /tmp/files)
[ "$(echo "$entries" | wc -l)" = 9 ] || fail "the package installs these menu entries: $entries"
# The chroot has no xdotool: the window is looked for in the tree of the root window.
shown() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\": ("; }
for entry in $entries; do
  command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
  case "$command" in Tobrel5) title="Tobrel 5e" ;; *) title=Pivra ;; esac
  tobrel_launch sh -c "exec $command"
  tobrel_wait_for "a window named '$title'" 30 shown "$title" ||
    fail "$(basename "$entry"): Exec=$command opened no window \"$title\""
  tobrel_stop_program
done
tobrel_stop_server xvfb

export MANWIDTH=80
man Tobrel5 2>&1 | grep -q '^ *Tobrel5 - calcul mental' || { man Tobrel5 2>&1 | head; fail "man Tobrel5"; }
for program in Pivra5_03 Pivra5_05 Pivra5_10; do
  man "$program" 2>&1 | grep -q 'Pivra5_03,.*Pivra5_05' || { man "$program" 2>&1 | head; fail "man $program"; }
  man "$program" 2>&1 | grep -q "^ *$program " || fail "man $program does not name $program"
done
man Tobrel5 2>&1 | grep -q '^CODE DE RETOUR' || fail "man Tobrel5 gives no exit status"

apt-get -q -o Dpkg::Use-Pty=0 remove --autoremove -y tobrel5 >>/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; fail "apt remove"; }
dpkg-query -W -f='${db:Status-Status}\n' tobrel5 2>/dev/null | grep -qv '^not-installed$' &&
  fail "tobrel5 is still known to dpkg: $(dpkg-query -W -f='${db:Status-Status}' tobrel5)"
# A package that came with it may stay only when apt still wants it for one already there
# (apt keeps every installed choice of an "a | b" dependency, here a font that
# fontconfig-config accepts as well as DejaVu); then its files stay too, and nothing else.
apt-get -s autoremove | grep '^Remv' && fail "apt remove --autoremove left packages to remove"
kept=$(comm -13 /tmp/packages-before <(installed))
find /usr /etc /opt -xdev | sort >/tmp/after
for package in $kept; do dpkg -L "$package"; done | sort -u >/tmp/kept-files
left=$(comm -13 /tmp/before /tmp/after | comm -23 - /tmp/kept-files)
[ -z "$left" ] || fail "apt remove left: $left"
while read -r path; do
  [ -d "$path" ] && continue
  [ -e "$path" ] || [ -L "$path" ] && fail "apt remove left $path"
done </tmp/files
echo "installed, 9 menu entries opened their window, man shows the pages, removed without a trace${kept:+ (apt keeps $(echo $kept), which another package accepts)}"
EOF
in_chroot "$check_root" bash /build/check.sh 2>&1 || fail "in the installed chroot (above)"
unmount "$check_root"
echo "PASS: $(basename "$deb") built in a clean Debian 12 chroot; lintian --pedantic: no error, no warning; depends on $depends"
if [ -n "$out_dir" ]; then
  cp "$deb" "$out_dir/" || fail "the package could not be copied to $out_dir"
fi
