#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test both programs.
# Idempotent: installs only what is missing, refreshes the package lists at most once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git python3
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  libquazip1-qt6-dev libplist-dev zlib1g-dev
  libavahi-client-dev qt6-connectivity-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip pigz
  fonts-inter fonts-noto-color-emoji
  xvfb xauth qt6-qpa-plugins
)

# `bootstrap.sh --fuzz` adds what the fuzzing build needs: AFL++, and binutils, with which
# scripts/afl_gcc_plugin.sh inspects AFL++'s GCC plugin.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(afl++ binutils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
