/*
 * Keeps a run of calls and, in a second step, the frame pixels they paint. remember() stores the
 * calls and drops old pixels, repeats() recognises them in a later frame, keepPixels() then adds
 * the pixels, and holds() tells when copyInto() can replace painting. Pixels therefore belong to
 * the calls stored beside them.
 */
#include "drawing/faded_backdrop.h"

#include <algorithm>
#include <cstring>

#include "d3d9_picture.h"

namespace compat::detail {

bool FadedBackdrop::sameCalls(Calls first, Calls last) const {
    // Given both ends, std::equal also compares lengths, so a longer or shorter list does not
    // match.
    return std::equal(first, last, calls.begin(), calls.end(),
                      [](const DrawCall& a, const DrawCall& b) { return a.drawsAs(b); });
}

bool FadedBackdrop::holds(Calls first, Calls last, int width, int height) const {
    if (pixels.empty() || pixelsWidth != width || pixelsHeight != height || !sameCalls(first, last))
        return false;
    // A picture whose pixels could not be decoded draws nothing, and may be readable by the next frame.
    return std::all_of(first, last, [](const DrawCall& call) {
        // Asks the new frame's pictures; the pointers in `calls` may be to pictures since
        // destroyed.
        return call.kind != DrawCall::Kind::Picture || call.picture->holdsPixels();
    });
}

bool FadedBackdrop::repeats(Calls first, Calls last) const {
    return !calls.empty() && sameCalls(first, last);
}

void FadedBackdrop::remember(Calls first, Calls last) {
    calls.assign(first, last);
    // Swapping with an empty buffer gives the memory back, which clear() would not.
    FramePixels().swap(pixels);
}

void FadedBackdrop::keepPixels(const SDL_Surface& frame) {
    pixelsWidth = frame.w;
    pixelsHeight = frame.h;
    const auto rowPixels = static_cast<std::size_t>(frame.w);
    pixels.resize(rowPixels * static_cast<std::size_t>(frame.h));
    for (int row = 0; row < frame.h; ++row) {
        std::memcpy(pixels.data() + rowPixels * static_cast<std::size_t>(row),
                    static_cast<const unsigned char*>(frame.pixels) + std::ptrdiff_t{row} * frame.pitch,
                    rowPixels * 4);
    }
}

void FadedBackdrop::copyInto(SDL_Surface& frame) const {
    // Sizes are not checked here: holds() must have matched them first.
    const auto rowPixels = static_cast<std::size_t>(frame.w);
    for (int row = 0; row < frame.h; ++row) {
        std::memcpy(static_cast<unsigned char*>(frame.pixels) + std::ptrdiff_t{row} * frame.pitch,
                    pixels.data() + rowPixels * static_cast<std::size_t>(row), rowPixels * 4);
    }
}

void FadedBackdrop::release() {
    std::vector<DrawCall>().swap(calls);
    FramePixels().swap(pixels);
}

}  // namespace compat::detail
