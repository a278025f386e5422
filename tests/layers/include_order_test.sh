#!/bin/bash
# The include check on small trees: a wrong-way include is named by file and line, a right-way one passes,
# a folder outside the layers fails, and so does a source of game/ outside its rooms.
set -u
check=${1:?usage: include_order_test.sh INCLUDE_ORDER_SCRIPT}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../support/check_runs.sh"

tree=$scratch/right
mkdir -p "$tree"/core "$tree"/world "$tree"/app
printf '#include <vector>\n#include "core/Game.h"\n' >"$tree"/world/GameWorld.h
printf '#include "world/GameWorld.h"\n#include "core/Game.h"\n' >"$tree"/app/MainLoop.cpp
printf '#pragma once\n' >"$tree"/core/Game.h
run bash "$check" "$tree"
expect "downward includes" 0 "keeps to the layers' order"

tree=$scratch/wrong
cp -r "$scratch"/right "$tree"
printf '#pragma once\n\n// the circle again\n  #  include "world/GameWorld.h"\n' >"$tree"/core/Game.h
printf '#include "core/Game.h"\n#include "app/StartUp.h"\n' >"$tree"/world/Sprite.cpp
run bash "$check" "$tree"
expect "core including world" 1 '^core/Game.h:4: includes "world/GameWorld.h"'
expect "world including app" 1 '^world/Sprite.cpp:2: includes "app/StartUp.h"'
expect "the count" 1 '^2 include'

tree=$scratch/stray
mkdir -p "$tree"/extras
printf '#pragma once\n' >"$tree"/extras/Thing.h
run bash "$check" "$tree"
expect "a folder outside the layers" 1 'extras/Thing.h: folder extras/ is not one of the layers'

tree=$scratch/rooms
mkdir -p "$tree"/game/play "$tree"/game/menus "$tree"/game/tools
printf '#include "game/menus/MenuScreens.h"\n' >"$tree"/game/play/Collisions.cpp
printf '#include "game/play/Collisions.h"\n#include "app/StartUp.h"\n' >"$tree"/game/menus/MenuScreens.cpp
printf '#pragma once\n' >"$tree"/game/Loose.h
printf '#pragma once\n' >"$tree"/game/tools/Odd.h
run bash "$check" "$tree"
expect "a room including app" 1 '^game/menus/MenuScreens.cpp:2: includes "app/StartUp.h"'
expect "a source beside the rooms" 1 '^game/Loose.h: outside the rooms of game/'
expect "a folder not a room" 1 '^game/tools/Odd.h: outside the rooms of game/'
expect "rooms include one another" 1 '^3 include'

exit $failed
