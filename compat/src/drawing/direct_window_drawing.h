// A frame's calls drawn straight into the window's surface through the frame's scale. Nearest neighbour takes
// each window pixel from one frame pixel, so drawing every call at the pixels the window samples gives the
// window the frame would have given it, without the frame's own pass over memory: for frames that change
// whole (the level scrolling), where that pass and the copy after it were most of the cost.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "drawing/nearest_scale.h"
#include "drawing/opaque_runs.h"
#include "picture_bmp.h"

namespace compat::detail {

class DirectWindowDrawing {
public:
    // `window` holds 32-bit pixels with red, green and blue where the frame has them; `scratch` is kept by
    // the caller from frame to frame.
    DirectWindowDrawing(const NearestScale& scale, SDL_Surface& window, std::vector<std::uint32_t>& scratch);
    bool ready() const { return pixels != nullptr; }

    // The window pixels whose frame pixels lie in the frame's `part`: where a call lands, found once.
    SDL_Rect windowPart(const SDL_Rect& part) const { return scale.windowArea(part, window.w, window.h); }

    // `to`, a window part, filled with `color`.
    void fill(const SDL_Rect& to, std::uint32_t color);
    // `to`, the window part of a call that draws `source` of `picture` with its top left corner at the
    // frame's `target`: every pixel copied, or only the opaque runs of a picture of alpha 0 and 255 only.
    void copy(const SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& to);
    void copySeeThrough(const SDL_Surface& picture, const OpaqueRuns& runs, const SDL_Rect& source,
                        const SDL_Rect& target, const SDL_Rect& to);
    // A picture with soft edges: the pixels the window samples gathered into one picture and blended over
    // the window's as over the frame's, pixel by pixel, so they come out as in the frame.
    bool blend(const SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target,
               const SDL_Rect& to);
    // Any other blit: the samples gathered in the same way, which SDL blits with `picture`'s blend mode and
    // modulation.
    bool blit(SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& to);

private:
    const NearestScale& scale;
    SDL_Surface& window;
    std::vector<std::uint32_t>& scratch;
    // The pixels of `picture` that the window part `to` samples, as one picture over `scratch`.
    SurfacePtr samples(const SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target,
                       const SDL_Rect& to);

    SurfacePtr pixels;  // the window's, as ARGB8888 so that SDL picks the blits the frame gets
};

}  // namespace compat::detail
