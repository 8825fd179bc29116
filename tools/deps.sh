#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, and
# makes the decimal-comma locale the number tests run under.
set -euo pipefail
# fonts-liberation2: faces metric-compatible with the windows' designed fonts;
# qt6-translations-l10n: Qt's own dialog and button texts in the user's language;
# locales: the definitions localedef builds pl_PL.UTF-8 from;
# openbox: a window manager for the end-to-end run of the editor's framed window;
# libxcb1-dev: the start benchmark watches the windows on the X server;
# clang-format: tools/check-format.sh, the style check of the sources.
PKGS=(cmake g++ make pkg-config qt6-base-dev qt6-image-formats-plugins libgl-dev
      libpugixml-dev libgtest-dev googletest libgmock-dev libbenchmark-dev
      xvfb xauth xdotool xclip x11-utils imagemagick clang libclang-rt-dev
      qt6-base-private-dev libxcb1-dev fonts-liberation2 qt6-translations-l10n locales openbox
      clang-format)
SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >&2
fi

# The tests of the decimal comma need a locale that has one, on every machine.
has_pl() { locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; }
if ! has_pl; then
  echo "Making the locale pl_PL.UTF-8" >&2
  # localedef reports warnings through its exit code; what counts is the locale made.
  $SUDO localedef -i pl_PL -f UTF-8 pl_PL.UTF-8 >&2 || true
  has_pl || { echo "$0: could not make the locale pl_PL.UTF-8" >&2; exit 1; }
fi
