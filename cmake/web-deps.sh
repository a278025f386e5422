#!/usr/bin/env bash
# Builds SDL2, freetype and SDL2_ttf for the browser from Debian's own source packages, into PREFIX.
# The sources come through apt-get source under a private apt state folder whose list is this machine's own
# apt sources turned into deb-src lines, so the machine's apt set-up stays as it was. A finished build is kept
# in the user's cache folder, keyed by the source versions, the toolchain's version and this script.
#   usage: web-deps.sh PREFIX WORK_DIR
set -euo pipefail
prefix=$(realpath -m "$1")
work=$(realpath -m "$2")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
packages=(libsdl2 freetype libsdl2-ttf)

apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
: >"$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
rm -f "$apt_dir/sources.list.d/"*
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_private=(-o "Dir::State=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::State::status=/var/lib/dpkg/status"
  -o "Dir::Cache=$apt_dir/cache" -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o Debug::NoLocking=1 -o "APT::Sandbox::User=$(id -un)")

# The versions apt would fetch now, without fetching them: the cache key needs them first.
dscs=""
if apt-get "${apt_private[@]}" -qq update >"$work/apt-update.log" 2>&1; then
  dscs=$(apt-get "${apt_private[@]}" source --print-uris "${packages[@]}" 2>/dev/null | awk '$2 ~ /\.dsc$/ {print $2}' | sort || true)
fi
toolchain=$(emcc --version | sed -n 1p)  # all of it read: head would leave emcc a broken pipe
script_sum=$(sha256sum "$0" | cut -c1-16)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/kivarro/web-deps"

if [ -z "$dscs" ]; then
  # No source lists reachable: any earlier build for this toolchain and script will do.
  if [ -f "$prefix/.kivarro-deps-key" ]; then exit 0; fi
  echo "web-deps: cannot reach the Debian sources (see $work/apt-update.log)" >&2
  exit 1
fi
key=$(printf '%s\n%s\n%s\n' "$dscs" "$toolchain" "$script_sum" | sha256sum | cut -c1-20)
if [ "$(cat "$prefix/.kivarro-deps-key" 2>/dev/null)" = "$key" ]; then exit 0; fi
if [ -f "$cache_root/$key/.kivarro-deps-key" ]; then
  echo "web-deps: SDL2, freetype and SDL2_ttf from $cache_root/$key"
  rm -rf "$prefix" && mkdir -p "$(dirname "$prefix")" && cp -a "$cache_root/$key" "$prefix"
  exit 0
fi

echo "web-deps: building" $dscs "for the browser (about 5 minutes, once)"
src="$work/src"
rm -rf "$src" "$prefix" "$work/freetype" "$work/sdl2" "$work/sdl2-ttf" && mkdir -p "$src" "$prefix"
(cd "$src" && apt-get "${apt_private[@]}" -qq source --download-only "${packages[@]}" >/dev/null)
for dsc in "$src"/*.dsc; do
  (cd "$src" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
done
dir_of() { find "$src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" -print -quit; }

configure_and_install() {
  local source_dir=$1 build_dir=$2
  shift 2
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" "$@" \
    >"$build_dir.log" 2>&1 || { tail -n 40 "$build_dir.log" >&2; return 1; }
  cmake --build "$build_dir" -j "$jobs" >>"$build_dir.log" 2>&1 || { tail -n 40 "$build_dir.log" >&2; return 1; }
  cmake --install "$build_dir" >>"$build_dir.log" 2>&1
}

configure_and_install "$(dir_of freetype)" "$work/freetype" -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure_and_install "$(dir_of libsdl2)" "$work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL2_DISABLE_SDL2MAIN=ON
configure_and_install "$(dir_of libsdl2-ttf)" "$work/sdl2-ttf" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF "-DSDL2_DIR=$prefix/lib/cmake/SDL2" \
  "-DFREETYPE_LIBRARY=$prefix/lib/libfreetype.a" "-DFREETYPE_INCLUDE_DIRS=$prefix/include/freetype2"

echo "$key" >"$prefix/.kivarro-deps-key"
# Kept for later builds; a half-written copy never carries the key file, so it is never taken.
mkdir -p "$cache_root"
rm -rf "$cache_root/$key.partial" "$cache_root/$key"
cp -a "$prefix" "$cache_root/$key.partial" && mv "$cache_root/$key.partial" "$cache_root/$key" || true
echo "web-deps: done"
