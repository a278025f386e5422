// The benchmark's record of what the devices draw; off unless a recorder is set.
#pragma once

#include <SDL.h>
#include <compat/testing.h>

#include <cstdint>

#include "d3d9_picture.h"

namespace compat::detail {

// Kept through resets, as the recorder is; read at every draw, so a plain flag.
inline bool drawingRecorded = false;

inline bool recordingDrawing() {
    return drawingRecorded;
}
void recordClearNow(std::uint32_t color);
void recordDrawNow(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                   bool blend);
void recordPresentNow();
inline void recordClear(std::uint32_t color) {
    if (drawingRecorded) recordClearNow(color);
}
inline void recordDraw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                       bool blend) {
    if (drawingRecorded) recordDrawNow(picture, source, at, color, blend);
}
inline void recordPresent() {
    if (drawingRecorded) recordPresentNow();
}

}  // namespace compat::detail
