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

    // Before `area` of the frame is written: clears what the write does not cover with opaque pixels in
    // the cells it touches.
    void beforeWriting(SDL_Surface& frame, const SDL_Rect& area, bool opaqueOverArea);
    // Clears every cell still waiting.
    void finish(SDL_Surface& frame);

private:
    static constexpr int cellSize = 16;
    // A cell not cleared yet, and the rectangle of it (cell coordinates) that opaque writes have covered
    // since the clear was asked for: tiles off the cell grid meet inside cells, and together cover them.
    struct Covered {
        std::uint8_t left = 0, top = 0, right = 0, bottom = 0;
        bool some() const { return right > left; }
    };
    // Clears the part of the cell outside what is covered, and marks it done.
    void clearUncovered(SDL_Surface& frame, std::size_t cell);
    void fillRect(SDL_Surface& frame, int left, int top, int right, int bottom) const;
    // An opaque write of cell coordinates [left, right) x [top, bottom) into a cell not done.
    void cover(SDL_Surface& frame, std::size_t cell, int left, int top, int right, int bottom);

    bool pending = false;
    bool touched = false;
    std::uint32_t fill = 0;
    int columns = 0;
    int rows = 0;
    // Apart, so that the cells a write covers whole are marked with one fill.
    std::vector<std::uint8_t> done;
    std::vector<Covered> covered;
};

}  // namespace compat::detail
