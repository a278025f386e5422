#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

namespace assetgen {

// One picture the game reads, by its path relative to the game folder.
struct Picture {
    std::string path;
    Canvas canvas;
};

// Every picture of the game, in the order the game registers them: GUI, game over, world, player.
std::vector<Picture> drawAllPictures(TextRenderer& text);

// The paths alone, in the same order (for the build and the tests).
std::vector<std::string> picturePaths();

}  // namespace assetgen
