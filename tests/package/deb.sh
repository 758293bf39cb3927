#!/usr/bin/env bash
# Makes the Debian package, checks it with lintian, desktop-file-validate and
# appstreamcli, unpacks it into a temporary folder and plays a new game into
# the first scene with the unpacked program under strace: the run must open
# no file under the source tree or the build folder.
# With UMBRAVALE_TEST_INSTALL=1, as root, on a system that may be changed
# (a throwaway container or virtual machine; nothing can tell that safely,
# so it is asked for), the package is also installed with dpkg -i, started
# as `umbravale --headless --frames 60` and removed again.
# usage: deb.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(readlink -f "${1:?usage: deb.sh SOURCE_DIR BUILD_DIR}")
build_dir=$(readlink -f "${2:?usage: deb.sh SOURCE_DIR BUILD_DIR}")
fail() { echo "package test: $*" >&2; exit 1; }

package=$("$source_dir/tools/make-deb.sh")
[ -f "$package" ] || fail "tools/make-deb.sh made no package"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
case "$tmp/" in "$source_dir/"* | "$build_dir/"*) fail "the temporary folder $tmp lies in the tree" ;; esac

lintian --fail-on error "$package" || fail "lintian reports errors"
root=$tmp/root
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

program=$root/usr/games/umbravale
version=$(dpkg-deb -f "$package" Version)
[ "$("$program" --version)" = "umbravale $version" ] || fail "--version does not print $version"
manual=$(zcat "$root/usr/share/man/man6/umbravale.6.gz")
for option in $("$program" --help | sed -n 's/^  \(--[a-z]*\).*/\1/p'); do
  grep -qF -- "${option//-/\\-}" <<<"$manual" || fail "the manual page lacks $option"
done

# The driver and its helpers are copied out of the tree, so that every file
# the run opens comes from the package, the system or the temporary folder.
mkdir -p "$tmp/driver"
cp -r "$source_dir/tests/e2e/first_scene.lua" "$source_dir/tests/e2e/lib" "$tmp/driver/"
cd "$tmp"
env -u UMBRAVALE_DATA -u UMBRAVALE_HOME E2E_OUT="$tmp/shots" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  strace -f -qq -e trace=open,openat,openat2,execve -o "$tmp/trace" \
  "$program" --headless --step 16 --home "$tmp/home" --driver "$tmp/driver/first_scene.lua" ||
  fail "the unpacked program's driver run failed"
grep -qF "\"$root/usr/share/umbravale/data/" "$tmp/trace" || fail "the run read no data from the package"
# Even a failed attempt counts: the program must not look there at all.
if grep -F -e "\"$source_dir/" -e "\"$build_dir/" "$tmp/trace" >&2; then
  fail "the unpacked program opened files in the source or build tree (above)"
fi

if [ "${UMBRAVALE_TEST_INSTALL:-}" = 1 ]; then
  [ "$(id -u)" -eq 0 ] || fail "UMBRAVALE_TEST_INSTALL=1 needs root"
  ! dpkg-query -W umbravale >/dev/null 2>&1 || fail "umbravale is installed already; not replacing it"
  dpkg -i "$package"
  status=0
  env -i PATH=/usr/bin:/bin:/usr/games HOME="$tmp/user" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    umbravale --headless --frames 60 || status=$?
  dpkg -r umbravale
  [ "$status" -eq 0 ] || fail "the installed umbravale --headless --frames 60 exited with $status"
fi
echo "package test: $package passed"
