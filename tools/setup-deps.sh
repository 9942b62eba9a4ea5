#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
PKGS=(
  build-essential cmake pkg-config
  libsdl1.2-compat-dev libsdl-mixer1.2-dev
  libboost-serialization-dev libboost-filesystem-dev libboost-system-dev
  liblua5.1-0-dev
  libgl1-mesa-dev libgl1-mesa-dri libglu1-mesa-dev
  libvorbis-dev libogg-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
  dpkg-dev desktop-file-utils appstream man-db lintian
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
