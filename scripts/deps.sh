#!/usr/bin/env bash
# Installs what building Tornwick needs on Debian 12, when missing;
# with --tests also what its tests run, with --fuzz what its fuzz harnesses need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev
  libgif-dev
  fonts-liberation2 fontconfig
)
case "${1:-}" in
  --tests)
    # The install test validates the desktop entry and the AppStream file.
    packages+=(desktop-file-utils appstream) ;;
  --fuzz)
    # The fuzz harnesses: clang with its libFuzzer runtime.
    packages+=(clang libclang-rt-14-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
