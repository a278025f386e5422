#!/usr/bin/env bash
# The docs' path check on a small tree: what exists passes, and a moved file, a wrong relative path, a link to
# no file and an anchor to no heading are each named.
set -u
check=${1:?usage: doc_paths_test.sh DOC_PATHS_SCRIPT}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/check_runs.sh"

tree=$scratch/right
mkdir -p "$tree"/docs "$tree"/src/game "$tree"/compat/src/backends/window "$tree"/build/ci
touch "$tree"/src/game/Menu.h "$tree"/src/game/Menu.cpp "$tree"/compat/src/backends/window/audio.cpp "$tree"/LICENSE
cat >"$tree"/README.md <<'DOC'
# Game
See `src/game/Menu.{h,cpp}`, `src/game/`, `LICENSE` and [the build](docs/building.md#the-presets);
the sound is `backends/window/audio.cpp` and
`audio.cpp`. Placeholders and outputs are not the tree's: `build/PRESET/game`, `build/ci/x`,
`tests/fuzz/corpus/TARGET/`, `textures/`, `~/.cache/x`, `/usr/games`, `*.bmp`, `./game_1.0.deb`.

    bash src/game/Menu.cpp --help

```
  src/        the layers, `drawn` in a fenced block whose backticks pair with nothing outside it
```
And `src/game/Menu.cpp` after the block.
DOC
printf '# Building\n\n## The presets\n\nBack to [the top](../README.md#game) and [here](#the-presets).\n' \
    >"$tree"/docs/building.md
run bash "$check" "$tree"
expect "every name found" 0 "is found"

tree=$scratch/wrong
cp -r "$scratch"/right "$tree"
rm "$tree"/src/game/Menu.h "$tree"/compat/src/backends/window/audio.cpp
printf 'And [gone](docs/gone.md), [a heading](docs/building.md#no-such), `src/game/Menu.cpp`.\n' >>"$tree"/README.md
printf '    bash src/tools/x.sh\n```\n  src/fenced.cpp\n```\n' >>"$tree"/docs/building.md
run bash "$check" "$tree"
expect "a moved file" 1 '^README.md: `src/game/Menu.h` names no file'
expect "a path inside a folder" 1 '^README.md: `backends/window/audio.cpp` names no file'
expect "a bare source name" 1 '^README.md: `audio.cpp` names no file'
expect "a link to no file" 1 '^README.md: the link \(docs/gone.md\) reaches no file'
expect "an anchor to no heading" 1 'the link \(docs/building.md#no-such\) names no heading'
expect "an indented command" 1 '^docs/building.md: `src/tools/x.sh` names no file'
expect "a fenced block" 1 '^docs/building.md: `src/fenced.cpp` names no file'
expect "the count" 1 '^7 name'
grep -q 'Menu.cpp` names' <<<"$last_output" && { echo "FAIL: a file that exists was named"; failed=1; }

exit $failed
