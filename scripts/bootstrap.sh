#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Only packages that are missing are asked for, so a prepared machine pays nothing.
#   scripts/bootstrap.sh          what building, testing and playing need
#   scripts/bootstrap.sh --fuzz   also clang and its libFuzzer runtime, for the fuzz preset
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config gettext python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libutf8proc-dev
  libnova-dev libcereal-dev libzstd-dev libhnswlib-dev libreadline-dev
  qt6-base-dev qt6-qpa-plugins libqt6test6 fonts-noto-cjk unicode-data
)
for argument in "$@"; do
  case "$argument" in
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "usage: scripts/bootstrap.sh [--fuzz]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
