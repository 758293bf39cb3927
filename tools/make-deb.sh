#!/usr/bin/env bash
# Builds the game optimised (build/release, the folder ./play.sh uses) and
# packs it as build/deb/umbravale_<version>_<arch>.deb: the program in
# /usr/games, its data in /usr/share/umbravale/data, the desktop entry,
# icons, metainfo, manual page and copyright. The dependencies are worked out
# from the program's shared libraries (dpkg-shlibdeps) and from the packages
# that hold the fonts data/fonts.xml names. The screenshots the metainfo
# names are taken with the game's test driver into build/deb/screenshots/.
# UMBRAVALE_JOBS sets the build's parallel jobs (default: every processor),
# UMBRAVALE_MAINTAINER the package's Maintainer field.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/release
out=$root/build/deb

# One package build at a time: test runs of several build folders share it.
mkdir -p "$root/build"
exec 9>"$root/build/.make-deb.lock"
flock 9
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DUMBRAVALE_TESTS=OFF -DUMBRAVALE_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
# The build's progress goes to stderr: stdout is the package's path alone.
cmake --build "$build" -j"${UMBRAVALE_JOBS:-$(nproc)}" >&2
# shellcheck source=/dev/null
. "$build/packaging/package.env"
arch=$(dpkg --print-architecture)
maintainer=${UMBRAVALE_MAINTAINER:-"The Umbravale developers <maintainers@umbravale.example>"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/umbravale
DESTDIR=$stage cmake --install "$build" --strip >/dev/null
doc=$stage/usr/share/doc/umbravale
install -d "$doc"
install -m 644 packaging/copyright "$doc/copyright"
gzip -9n "$stage"/usr/share/man/man6/umbravale.6
{
  echo "umbravale ($version) unstable; urgency=medium"
  echo
  echo "  * Release $version."
  echo
  echo " -- $maintainer  $(LC_ALL=C date -u -R -d "$release_date 12:00")"
} | gzip -9n >"$doc/changelog.gz"

# Libraries: dpkg-shlibdeps reads a source package's control file.
mkdir -p "$work/src/debian"
printf 'Source: umbravale\n\nPackage: umbravale\nArchitecture: any\n' >"$work/src/debian/control"
depends=$(cd "$work/src" && dpkg-shlibdeps -O "$stage/usr/$bindir/umbravale" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "make-deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }
# Fonts: each font entry's families, in order, become alternatives; the
# package is the one holding the face the entry draws plain text with.
while IFS='|' read -r families style; do
  alternatives=()
  IFS=, read -ra names <<<"$families"
  for name in "${names[@]}"; do
    name=$(echo "$name" | sed 's/^ *//; s/ *$//')
    file=$(fc-list ":family=$name:style=$style" file | head -n 1 | sed 's/: *$//')
    [ -n "$file" ] || continue
    package=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1)
    [ -n "$package" ] && alternatives+=("$package")
  done
  if [ ${#alternatives[@]} -eq 0 ]; then
    echo "make-deb.sh: no installed package holds the font \"$families\" ($style) of data/fonts.xml" >&2
    exit 1
  fi
  printf '%s\n' "${alternatives[@]}" | awk '!seen[$0]++' | paste -sd'|' | sed 's/|/ | /g'
done < <(sed -n 's/.*family="\([^"]*\)" style="\([^"]*\)".*/\1|\2/p' data/fonts.xml) >"$work/fonts"
depends+=$(awk '!seen[$0]++ { printf ", %s", $0 }' "$work/fonts")

install -d "$stage/DEBIAN"
{
  echo "Package: umbravale"
  echo "Version: $version"
  echo "Architecture: $arch"
  echo "Maintainer: $maintainer"
  echo "Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)"
  echo "Depends: $depends"
  echo "Section: games"
  echo "Priority: optional"
  echo "Homepage: $homepage"
  echo "Description: $(head -n 1 packaging/description.txt)"
  tail -n +2 packaging/description.txt | sed 's/^/ /'
} >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage/usr/$bindir/umbravale"

mkdir -p "$out"
package=$out/umbravale_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null

# The metainfo's screenshots, from the driver's run of a new game.
shots=$out/screenshots
rm -rf "$shots"
mkdir -p "$shots"
E2E_OUT=$shots SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/umbravale" --headless --step 16 \
  --home "$work/home" --driver tests/e2e/first_scene.lua >"$work/driver.log" 2>&1 ||
  { cat "$work/driver.log" >&2; echo "make-deb.sh: the screenshot run failed" >&2; exit 1; }
for shot in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\.png\)</image>.*|\1|p' \
    "$stage/usr/share/metainfo/$app_id.metainfo.xml"); do
  [ -s "$shots/$shot" ] || { echo "make-deb.sh: the metainfo's screenshot $shot was not taken" >&2; exit 1; }
done
echo "$package"
