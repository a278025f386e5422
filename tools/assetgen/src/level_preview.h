#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "canvas.h"
#include "catalogue.h"

namespace assetgen {

// The first screen of the level as the game builds it from the design files and pictures: background,
// floor, the player character at its start and one snowball of each kind. Empty when a design file is
// missing or too short.
std::optional<Canvas> drawLevelPreview(const std::filesystem::path& designDir,
                                       const std::vector<Picture>& pictures);

}  // namespace assetgen
