#pragma once

#include <optional>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "text.h"

namespace assetgen {

// One picture for reviewing the art: the level's first screen, then every generated picture with its
// path, see-through pixels shown as a grey checkerboard.
Canvas drawContactSheet(TextRenderer& text, const std::vector<Picture>& pictures,
                        const std::optional<Canvas>& levelPreview);

}  // namespace assetgen
