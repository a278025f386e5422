/*
 * Puts off a full-frame clear by dividing the frame into 16-pixel cells and remembering which are
 * settled. Starting a clear records the colour and marks every cell as waiting. Each later write
 * settles the cells it touches, by filling them or by relying on its own opaque pixels, and
 * finishing fills those left over. Writes must therefore be announced before their pixels land, or
 * a later fill would erase them.
 */
#include "d3d9_pending_clear.h"

#include <algorithm>

namespace compat::detail {

void PendingClear::start(std::uint32_t color, int width, int height) {
    pending = true;
    touched = false;
    fill = color;
    // Rounds up so that a partial cell at the edge counts: a height of 600 gives 615 / 16 = 38
    // rows, the last only 8 pixels high.
    columns = (width + cellSize - 1) / cellSize;
    rows = (height + cellSize - 1) / cellSize;
    done.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
}

void PendingClear::clearCell(SDL_Surface& frame, int column, int row) {
    const int left = column * cellSize;
    const int top = row * cellSize;
    const int width = std::min(cellSize, frame.w - left);
    const int bottom = std::min(top + cellSize, frame.h);
    auto* pixels = static_cast<unsigned char*>(frame.pixels);
    for (int y = top; y < bottom; ++y) {
        auto* line =
            reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch) + left;
        std::fill_n(line, width, fill);
    }
}

void PendingClear::beforeWriting(SDL_Surface& frame, const SDL_Rect& area, bool opaqueOverArea) {
    if (!pending || area.w <= 0 || area.h <= 0) return;
    touched = true;
    const int firstColumn = std::max(0, area.x / cellSize);
    // The last pixel is x + w - 1, so x = 10 and w = 40 end at pixel 49, in column 3. Columns 1
    // and 2 lie wholly inside and can skip the fill under an opaque write; 0 and 3 cannot.
    const int lastColumn = std::min(columns - 1, (area.x + area.w - 1) / cellSize);
    const int firstRow = std::max(0, area.y / cellSize);
    const int lastRow = std::min(rows - 1, (area.y + area.h - 1) / cellSize);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = row * cellSize;
        const bool rowInside = top >= area.y && std::min(top + cellSize, frame.h) <= area.y + area.h;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            std::uint8_t& cell = done[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                      static_cast<std::size_t>(column)];
            if (cell) continue;
            const int left = column * cellSize;
            const bool inside =
                rowInside && left >= area.x && std::min(left + cellSize, frame.w) <= area.x + area.w;
            if (!(opaqueOverArea && inside)) clearCell(frame, column, row);
            // Marked even when the fill was skipped, since the coming write supplies those pixels.
            cell = 1;
        }
    }
}

void PendingClear::finish(SDL_Surface& frame) {
    if (!pending) return;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!done[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)]) {
                clearCell(frame, column, row);
            }
        }
    }
    pending = false;
}

}  // namespace compat::detail
