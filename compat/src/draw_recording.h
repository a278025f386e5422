// The benchmark's record of what the devices draw; off unless a recorder is set.
#pragma once

#include <SDL.h>
#include <compat/testing.h>

#include <cstdint>

#include "d3d9_picture.h"

namespace compat::detail {

bool recordingDrawing();
void recordClear(std::uint32_t color);
void recordDraw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                bool blend);
void recordPresent();

}  // namespace compat::detail
