// A clear of the whole back buffer that is done only where something is drawn that does not cover it, cell
// by cell, and for the rest when the frame is presented. The opaque background of a level then costs no
// clear at all, and the clear that is done stays in the cache for the blends after it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace compat::detail {

class PendingClear {
public:
    void start(std::uint32_t color, int width, int height);
    bool active() const { return pending; }
    // Nothing has been drawn since the clear was asked for.
    bool untouched() const { return pending && !touched; }
    std::uint32_t color() const { return fill; }

    // Before `area` of the frame is written: clears the cells it touches, except those the write covers
    // with opaque pixels.
    void beforeWriting(SDL_Surface& frame, const SDL_Rect& area, bool opaqueOverArea);
    // Clears every cell still waiting.
    void finish(SDL_Surface& frame);

private:
    static constexpr int cellSize = 16;
    void clearCell(SDL_Surface& frame, int column, int row);

    bool pending = false;
    bool touched = false;
    std::uint32_t fill = 0;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> done;
};

}  // namespace compat::detail
