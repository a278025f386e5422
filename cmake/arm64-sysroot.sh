#!/usr/bin/env bash
# Unpacks Debian's arm64 packages of SDL2, SDL2_ttf and fontconfig, with everything they need at run time
# (the C and C++ runtimes included) and the development files the build reads, into SYSROOT. They come with
# apt-get download under a private apt state folder that knows only arm64, and are unpacked with dpkg -x:
# nothing is installed, and the machine's own packages and apt set-up stay as they were (installing them as
# multiarch packages would upgrade dozens of the host's packages, libc6 among them). A sysroot made from the
# same package versions by the same script is kept.
#   usage: arm64-sysroot.sh SYSROOT WORK_DIR
set -euo pipefail
sysroot=$(realpath -m "$1")
work=$(realpath -m "$2")

# The libraries the game links and, through them, everything the loader needs under qemu-aarch64.
runtime=(libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libstdc++6 libgcc-s1 libc6 fonts-dejavu-core)
# Headers, link names and pkg-config files only: the files pkg-config reads for sdl2, SDL2_ttf and fontconfig,
# whose private requirements it follows.
development=(libsdl2-dev libsdl2-ttf-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev libglib2.0-dev
  libpng-dev zlib1g-dev libgraphite2-dev libbrotli-dev libexpat1-dev libpcre2-dev)
# Reached only through the first choice of an "a | b" dependency or a maintainer script, never loaded by
# the game: configuration tools, installers, other fonts.
not_needed='^(debconf|cdebconf|install-info|lsb-base|sysvinit-utils|dpkg|tar|libdebian-installer4|libnewt0\.52|libslang2|libtextwrap1|readline-common|libreadline8|x11-common|fonts-.*|ttf-.*)$'

apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$work/debs"
: >"$apt_dir/status"
apt_private=(-o "APT::Architecture=arm64" -o "APT::Architectures::=arm64" -o "Dir::State=$apt_dir"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::State::status=$apt_dir/status" -o "Dir::Cache=$apt_dir"
  -o "Dir::Cache::archives=$apt_dir/archives" -o Debug::NoLocking=1 -o "APT::Sandbox::User=$(id -un)")

if ! apt-get "${apt_private[@]}" -qq update >"$work/apt-update.log" 2>&1; then
  if [ -f "$sysroot/.packages" ]; then
    echo "arm64 sysroot: the package lists cannot be read; the sysroot made before is kept"
    exit 0
  fi
  cat "$work/apt-update.log" >&2
  exit 1
fi

# The closure of `runtime` over Depends and Pre-Depends, taking the first choice of each "a | b".
closure() {
  local -A seen=()
  local queue=("$@") next dep
  while [ ${#queue[@]} -gt 0 ]; do
    for dep in "${queue[@]}"; do seen[$dep]=1; done
    next=()
    while read -r dep; do
      [ -n "$dep" ] && [ -z "${seen[$dep]:-}" ] && { seen[$dep]=1; next+=("$dep"); }
    done < <(apt-cache "${apt_private[@]}" depends --no-recommends --no-suggests --no-conflicts --no-breaks \
               --no-replaces --no-enhances "${queue[@]}" 2>/dev/null | awk '
      /^[^ ]/ { grouped = 0; virtual = 0; next }
      /^    / { if (virtual) print $1; virtual = 0; next }
      /^  [|]?(Pre)?Depends:/ {
        if (!grouped) { if ($2 ~ /^</) virtual = 1; else print $2 }
        grouped = ($1 ~ /^[|]/); next }')
    queue=("${next[@]}")
  done
  printf '%s\n' "${!seen[@]}"
}
mapfile -t packages < <({ closure "${runtime[@]}" | grep -Ev "$not_needed"; printf '%s\n' fonts-dejavu-core \
  "${development[@]}"; } | sort -u)
# Name=version of each, as apt would fetch them now: the sysroot is made again only when one changes.
wanted=$(apt-cache "${apt_private[@]}" show --no-all-versions "${packages[@]}" 2>/dev/null |
  awk '/^Package:/ {p = $2} /^Version:/ {print p "=" $2}' | sort)
if [ -f "$sysroot/.packages" ] && [ "$(cat "$sysroot/.packages")" = "$wanted" ]; then
  exit 0
fi

echo "arm64 sysroot: fetching ${#packages[@]} Debian arm64 packages into $work/debs"
(cd "$work/debs" && rm -f ./*.deb && apt-get "${apt_private[@]}" -q download $wanted >"$work/download.log" 2>&1) ||
  { cat "$work/download.log" >&2; exit 1; }
rm -rf "$sysroot"
mkdir -p "$sysroot/shlibs"
for deb in "$work"/debs/*.deb; do
  dpkg-deb -x "$deb" "$sysroot"
  # Each package's shlibs file, which names the package and version a binary linking its libraries needs.
  control=$(mktemp -d)
  dpkg-deb -e "$deb" "$control"
  [ -f "$control/shlibs" ] && cp "$control/shlibs" "$sysroot/shlibs/$(dpkg-deb -f "$deb" Package)"
  rm -rf "$control"
done
# Absolute symbolic links of the -dev packages (libfoo.so -> /lib/...) point into the sysroot instead.
find "$sysroot" -type l -lname '/*' | while read -r link; do
  ln -sfn "$sysroot$(readlink "$link")" "$link"
done
# What a package of programs linking the game's libraries depends on, as dpkg-shlibdeps would say from the
# shlibs files (it cannot here: it looks among this machine's installed packages, which are not arm64). A
# library versioned by a symbols file instead gets its unpacked upstream version as the least.
depends=()
for package in libc6 libgcc-s1 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1; do
  line=$(awk -v p="$package" '$1 != "udeb:" && $3 == p {$1 = $2 = ""; sub(/^ +/, ""); print; exit}' \
    "$sysroot/shlibs/$package")
  [ -n "$line" ] || { echo "no shlibs entry of $package" >&2; exit 1; }
  if [[ $line != *"("* ]]; then
    version=$(awk -F= -v p="$package" '$1 == p {print $2}' <<<"$wanted")
    version=${version#*:}
    line="$line (>= ${version%%-*})"
  fi
  depends+=("$line")
done
(IFS=','; echo "${depends[*]}") | sed 's/,/, /g' >"$sysroot/deb-depends"
printf '%s\n' "$wanted" >"$sysroot/.packages"
echo "arm64 sysroot: $(du -sh "$sysroot" | cut -f1) in $sysroot"
