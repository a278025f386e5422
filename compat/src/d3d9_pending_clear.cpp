/*
 * Puts off filling a frame of 32-bit pixels with one colour, so that pixels about to be
 * overwritten need not be filled first. The frame is divided into square cells, each with a done
 * mark and one rectangle already covered by opaque writes. After a start, every write must be
 * announced before its pixels change, because the fill it triggers would otherwise erase them.
 * Finishing fills what is still uncovered, and until then the frame may hold old pixels.
 */
#include "d3d9_pending_clear.h"

#include <algorithm>
#include <cstring>

namespace compat::detail {

void PendingClear::start(std::uint32_t color, int width, int height) {
    pending = true;
    touched = false;
    fill = color;
    // Rounds up so that a partial cell at the edge counts: with cells of 10 pixels, a width of 25
    // gives 3 columns, the last 5 wide.
    columns = (width + cellSize - 1) / cellSize;
    rows = (height + cellSize - 1) / cellSize;
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    done.assign(count, 0);
    covered.assign(count, Covered{});
}

void PendingClear::fillRect(SDL_Surface& frame, int left, int top, int right, int bottom) const {
    auto* pixels = static_cast<unsigned char*>(frame.pixels);
    for (int y = top; y < bottom; ++y) {
        // The pitch is in bytes, so the row is found through a byte pointer and `left` is added
        // only after the cast, in pixels.
        auto* line =
            reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch) + left;
        std::fill_n(line, right - left, fill);
    }
}

void PendingClear::clearUncovered(SDL_Surface& frame, std::size_t cell) {
    const int column = static_cast<int>(cell % static_cast<std::size_t>(columns));
    const int row = static_cast<int>(cell / static_cast<std::size_t>(columns));
    const int left = column * cellSize;
    const int top = row * cellSize;
    const int right = std::min(left + cellSize, frame.w);
    const int bottom = std::min(top + cellSize, frame.h);
    done[cell] = 1;
    const Covered& part = covered[cell];
    if (!part.some()) {
        fillRect(frame, left, top, right, bottom);
        return;
    }
    // Four bands surround the covered part, whose pixels must stay. In a 10-pixel cell covered
    // over columns 2 to 5 and rows 3 to 7, they are rows 0 to 2, columns 0 to 1 and 6 to 9 beside
    // it, and rows 8 to 9. Empty bands fill nothing.
    const int coveredTop = top + part.top, coveredBottom = top + part.bottom;
    fillRect(frame, left, top, right, coveredTop);
    fillRect(frame, left, coveredTop, left + part.left, coveredBottom);
    fillRect(frame, left + part.right, coveredTop, right, coveredBottom);
    fillRect(frame, left, coveredBottom, right, bottom);
}

// Edges are relative to the cell, with right and bottom exclusive, and are stored in bytes. The
// covered part must stay one rectangle, so a write is merged only if the union is one too: columns
// 0 to 4 and 4 to 9 over the same rows join, while 0 to 4 and 5 to 9 leave a gap.
void PendingClear::cover(SDL_Surface& frame, std::size_t cell, int left, int top, int right, int bottom) {
    Covered& part = covered[cell];
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    if (!part.some() ||
        (left <= part.left && right >= part.right && top <= part.top && bottom >= part.bottom)) {
        part = Covered{byte(left), byte(top), byte(right), byte(bottom)};
    } else if (left >= part.left && right <= part.right && top >= part.top && bottom <= part.bottom) {
        return;
    } else if (top == part.top && bottom == part.bottom && left <= part.right && right >= part.left) {
        part.left = byte(std::min<int>(part.left, left));
        part.right = byte(std::max<int>(part.right, right));
    } else if (left == part.left && right == part.right && top <= part.bottom && bottom >= part.top) {
        part.top = byte(std::min<int>(part.top, top));
        part.bottom = byte(std::max<int>(part.bottom, bottom));
    } else {
        // The union is no rectangle: what neither covers is cleared now, and the write goes over it.
        clearUncovered(frame, cell);
        return;
    }
    const int column = static_cast<int>(cell % static_cast<std::size_t>(columns));
    const int row = static_cast<int>(cell / static_cast<std::size_t>(columns));
    const int width = std::min(cellSize, frame.w - column * cellSize);
    const int height = std::min(cellSize, frame.h - row * cellSize);
    // Cells at the right and bottom edges may be smaller, so the part is compared with the size
    // inside the frame. A fully covered cell is done without ever being filled.
    done[cell] = part.left == 0 && part.top == 0 && part.right == width && part.bottom == height;
}

void PendingClear::beforeWriting(SDL_Surface& frame, const SDL_Rect& area, bool opaqueOverArea) {
    if (!pending || area.w <= 0 || area.h <= 0) return;
    touched = true;
    const int areaRight = std::min(area.x + area.w, frame.w);
    const int areaBottom = std::min(area.y + area.h, frame.h);
    const int firstColumn = std::max(0, area.x / cellSize);
    const int lastColumn = std::min(columns - 1, (areaRight - 1) / cellSize);
    const int firstRow = std::max(0, area.y / cellSize);
    const int lastRow = std::min(rows - 1, (areaBottom - 1) / cellSize);
    // The columns whose cells the write covers from side to side.
    const int firstWhole = (area.x + cellSize - 1) / cellSize;
    // With 10-pixel cells, a write from 5 to 38 has whole columns 1 and 2. Reaching the frame's
    // edge makes a narrow last column whole as well.
    const int endWhole = areaRight == frame.w ? columns : areaRight / cellSize;
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
        const int top = row * cellSize;
        const int writtenTop = std::max(area.y - top, 0);
        const int writtenBottom = std::min(areaBottom - top, cellSize);
        const bool wholeHeight = writtenTop == 0 && (writtenBottom == cellSize || areaBottom == frame.h);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::size_t cell = rowStart + static_cast<std::size_t>(column);
            if (opaqueOverArea && wholeHeight && column == firstWhole && endWhole > firstWhole) {
                std::memset(done.data() + cell, 1, static_cast<std::size_t>(endWhole - firstWhole));
                // The loop's own increment then moves on to the first column after the run.
                column = endWhole - 1;
                continue;
            }
            if (done[cell]) continue;
            // A write that may let the old pixels show through needs the clear colour beneath it
            // first.
            if (!opaqueOverArea) {
                clearUncovered(frame, cell);
                continue;
            }
            const int left = column * cellSize;
            cover(frame, cell, std::max(area.x - left, 0), writtenTop, std::min(areaRight - left, cellSize),
                  writtenBottom);
        }
    }
}

void PendingClear::finish(SDL_Surface& frame) {
    if (!pending) return;
    for (std::size_t cell = 0; cell < done.size(); ++cell) {
        if (!done[cell]) clearUncovered(frame, cell);
    }
    pending = false;
}

}  // namespace compat::detail
