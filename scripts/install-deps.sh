#!/usr/bin/env bash
# Installs, on Debian and by package name, what building and running the game needs ("game", the default)
# or that and the browser build ("web"), or all of that and everything the tests, benchmarks, the Windows
# and ARM64 cross builds and the browser test need ("test"). The ARM64 build's own libraries are not
# installed: cmake/arm64-sysroot.sh unpacks Debian's arm64 packages into its build folder.
# Skips apt entirely when everything is already there, so repeated runs are quick.
set -euo pipefail

game_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev zlib1g-dev fonts-dejavu-core xfonts-base
)
test_packages=(
  git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 python3 nsis
  g++-aarch64-linux-gnu qemu-user
  xvfb openbox xdotool x11-apps x11-utils imagemagick xterm
  desktop-file-utils appstream lintian dpkg-dev
  clang libclang-rt-14-dev
  chromium
)
# The browser build: emscripten, and dpkg-source to unpack the Debian source packages of SDL2, SDL2_ttf and
# freetype it builds for the browser. Node.js may come from elsewhere than Debian; Debian's only if missing.
web_packages=(emscripten dpkg-dev)
command -v node >/dev/null 2>&1 || web_packages+=(nodejs)
command -v npm >/dev/null 2>&1 || web_packages+=(npm)

packages=("${game_packages[@]}")
case "${1:-game}" in
  game) ;;
  web) packages+=("${web_packages[@]}") ;;
  test) packages+=("${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [game|web|test]" >&2; exit 2 ;;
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
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
fi
