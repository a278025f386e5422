// What of a frame its opaque copies cover, once the whole frame's calls are known: a clear of the whole frame
// is then done only where none of them covers it, and every pixel is written about once.
#pragma once

#include <SDL.h>

#include <vector>

namespace compat::detail {

class FrameCover {
public:
    void reset() { covered.clear(); }
    // A rectangle of the frame that an opaque copy writes whole.
    void add(const SDL_Rect& area) { covered.push_back(area); }
    // The rectangles of a `width` x `height` frame that nothing added covers, band by band between the added
    // rectangles' top and bottom edges.
    const std::vector<SDL_Rect>& uncovered(int width, int height);

private:
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<SDL_Rect> covered;
    std::vector<int> edges;
    std::vector<SDL_Rect> gaps;
};

}  // namespace compat::detail
