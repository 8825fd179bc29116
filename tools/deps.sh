#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
PKGS=(cmake g++ make pkg-config qt6-base-dev qt6-image-formats-plugins libgl-dev
      libpugixml-dev libstb-dev libgtest-dev googletest libgmock-dev libbenchmark-dev
      xvfb xauth xdotool xclip x11-utils imagemagick clang libclang-rt-dev
      qt6-base-private-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >&2
fi
