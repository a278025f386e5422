#pragma once

#include <string>
#include <vector>

#include "game/records/KeyBindings.h"

// One row of the guide to the keys: the keys and what they do.
struct KeyGuideRow {
    std::wstring keys;
    std::wstring meaning;
};

// Every key the game reads, the player's own as they are set: the one table the Controls screen, --help and
// the web page's key line are written from.
std::vector<KeyGuideRow> keyGuide(const KeyBindings& keys);
// The guide on one line, "A, Left: run left · ...", as the web page shows it under its title.
std::wstring keyGuideLine(const KeyBindings& keys);
