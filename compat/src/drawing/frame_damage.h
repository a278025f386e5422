// What a frame draws, call by call, and where two frames' pictures differ, found from their calls rather than
// their pixels: a window then draws and presents only what changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace compat::detail {

class DevicePicture;

struct DrawCall {
    enum class Kind : std::uint8_t { Clear, Fill, Picture };
    Kind kind = Kind::Clear;
    // The picture is used only while the frame is drawn; frames are compared by its serial, as a picture
    // may be destroyed and another made at its address.
    DevicePicture* picture = nullptr;
    std::uint64_t pictureSerial = 0;
    SDL_Rect source{};
    SDL_Rect target{};   // where the whole source lands, before clipping to the frame
    SDL_Rect visible{};  // what of the frame the call writes
    std::uint32_t color = 0;
    bool blend = false;
    // Drawn over nothing but the frame's clear: how it is drawn, not what (not compared).
    bool untouchedSinceClear = false;

    // The same pixels written to the same place (a picture's pixels never change once made).
    bool drawsAs(const DrawCall& other) const;
};

// The rectangles to draw again, or the whole frame.
struct FrameDamage {
    bool whole = false;
    std::vector<SDL_Rect> areas;
};

// Where the frame drawn by `after` differs from the one drawn by `before`, both `width` x `height`: the
// places, old and new, of the calls that are not the same. Calls are matched from the start and from the
// end, so a call put in or taken out damages only itself. Many or large rectangles become the whole frame.
FrameDamage damageBetween(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after, int width,
                          int height);

}  // namespace compat::detail
