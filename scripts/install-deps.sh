#!/usr/bin/env bash
# Installs, on Debian and by package name, what building and running the game needs ("game", the default)
# or that and everything the tests, benchmarks and the Windows cross build need ("test").
# Skips apt entirely when everything is already there, so repeated runs are quick.
set -euo pipefail

game_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev zlib1g-dev fonts-dejavu-core xfonts-base
)
test_packages=(
  git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 python3
  xvfb openbox xdotool x11-apps x11-utils imagemagick xterm
  desktop-file-utils appstream lintian dpkg-dev
  clang libclang-rt-14-dev
)

packages=("${game_packages[@]}")
case "${1:-game}" in
  game) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [game|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
