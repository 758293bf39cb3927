#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when
# they are missing. As root it uses apt-get; otherwise it prints the command.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake make pkg-config
  # libraries
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev
  libvorbis-dev liblua5.4-dev libpugixml-dev libsqlite3-dev libboost-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox x11-utils
  # the damaged-store and kill tests damage and inspect stores
  sqlite3
  # the package and its checks (tools/make-deb.sh, tests/package/)
  dpkg-dev fontconfig strace lintian desktop-file-utils appstream
  # fonts the font map names
  fonts-dejavu-core fonts-liberation fonts-ebgaramond fonts-linuxlibertine
  # asset pipeline
  librsvg2-bin python3 python3-cairo python3-numpy imagemagick sox libsox-fmt-all vorbis-tools
  # the music is played from its scores on a General MIDI soundfont
  fluidsynth timgm6mb-soundfont
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:  sudo $cmd" >&2
  exit 1
fi
