#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Only missing packages are installed, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libglew-dev libgl1-mesa-dev libglu1-mesa-dev
  libpng-dev libjpeg-dev zlib1g-dev libfreetype-dev
  libogg-dev libvorbis-dev libenet-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri mesa-utils
  # The real program's test: input through XTEST, screenshots and window sizes.
  xdotool imagemagick x11-utils
  # Fuzzing the model reader (clang's libFuzzer); the reference of its load benchmark (bench only).
  clang-14 libclang-rt-14-dev
  libassimp-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
