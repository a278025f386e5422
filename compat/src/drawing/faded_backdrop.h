// The frame as painted up to a picture blended over the whole of it (the paused game under the faded
// in-game menu), kept: while the calls up to that picture stay the same, the next frame starts from a copy of
// it instead of painting the game and blending the whole frame again.
#pragma once

#include <SDL.h>

#include <vector>

#include "drawing/frame_damage.h"
#include "drawing/frame_pixels.h"

namespace compat::detail {

class FadedBackdrop {
public:
    using Calls = std::vector<DrawCall>::const_iterator;

    // Whether the calls [first, last) are those kept, with the pixels they paint into a `width` x `height`
    // frame.
    bool holds(Calls first, Calls last, int width, int height) const;
    // Whether the calls [first, last) are those of the frame before, so that the same backdrop is likely
    // again: only then are its pixels worth keeping.
    bool repeats(Calls first, Calls last) const;
    // Keeps the calls [first, last) without their pixels, giving back any pixels kept.
    void remember(Calls first, Calls last);
    // Keeps `frame`'s pixels as those the calls remembered paint.
    void keepPixels(const SDL_Surface& frame);
    void copyInto(SDL_Surface& frame) const;
    // Gives back the calls and pixels kept.
    void release();

private:
    bool sameCalls(Calls first, Calls last) const;

    std::vector<DrawCall> calls;
    FramePixels pixels;
    int pixelsWidth = 0, pixelsHeight = 0;
};

}  // namespace compat::detail
