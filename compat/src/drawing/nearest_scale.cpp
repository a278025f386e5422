/*
 * Scales a frame onto a rectangle of the window by table lookup. The constructor finds the frame
 * column and row under each target column and row, then inverts both tables. windowArea() uses the
 * inverses to turn a part of the frame into a clipped window rectangle, and copyRows() fills that
 * rectangle for both copy() and copyWhole(). No method here changes the tables, so another frame
 * size or target needs a new object; scales() tells when.
 */
#include "drawing/nearest_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "drawing/column_gather.h"
#include "drawing/streaming_rows.h"
#include "drawing/surface_rows.h"

namespace compat::detail {
namespace {

// The frame pixel under the centre of each of `to` window pixels.
std::vector<int> centreTable(int from, int to) {
    std::vector<int> table(static_cast<std::size_t>(std::max(to, 0)));
    // The centre of window pixel i is at (i + 1/2) * from / to; doubling keeps it in integers, and
    // 64 bits keep the product from overflowing. From 4 to 6 pixels gives 0, 1, 1, 2, 3, 3, always
    // below `from`.
    for (int i = 0; i < to; ++i)
        table[static_cast<std::size_t>(i)] =
            static_cast<int>((std::int64_t{2} * i + 1) * from / (std::int64_t{2} * to));
    return table;
}

// For each frame pixel p from 0 to `from`, the first of the window pixels of `table` whose frame pixel is p
// or more: the window pixels of a part of the frame found without a search.
std::vector<int> firstOfEach(const std::vector<int>& table, int from) {
    // The extra entry, for p equal to `from`, is the table's size and ends the last pixel's span:
    // 0, 1, 1, 2, 3, 3 gives 0, 1, 3, 4, 6.
    std::vector<int> firsts(static_cast<std::size_t>(std::max(from, 0)) + 1);
    for (int pixel = 0; pixel <= from; ++pixel)
        firsts[static_cast<std::size_t>(pixel)] =
            static_cast<int>(std::lower_bound(table.begin(), table.end(), pixel) - table.begin());
    return firsts;
}

// The window pixels [first, end) whose frame pixels lie in [from, from + length), from firstOfEach().
std::pair<int, int> windowSpan(const std::vector<int>& firsts, int from, int length) {
    if (firsts.empty()) return {0, 0};
    const int size = static_cast<int>(firsts.size()) - 1;
    // Clamping lets a part reach outside the frame. With firsts 0, 1, 3, 4, 6, two pixels from 1
    // give [1, 4). When shrinking, a frame pixel that no window pixel shows gets an empty span.
    const int first = firsts[static_cast<std::size_t>(std::clamp(from, 0, size))];
    const int end = firsts[static_cast<std::size_t>(std::clamp(from + length, 0, size))];
    return {first, std::max(first, end)};
}

}  // namespace

// Members are initialised in the order the class declares them, so `columns` and `rows` must stay
// declared before the tables made from them.
NearestScale::NearestScale(int fromWidth, int fromHeight, const SDL_Rect& to)
    : fromWidth(fromWidth),
      fromHeight(fromHeight),
      area(to),
      columns(centreTable(fromWidth, to.w)),
      rows(centreTable(fromHeight, to.h)),
      firstColumns(firstOfEach(columns, fromWidth)),
      firstRows(firstOfEach(rows, fromHeight)),
      windows(gatherWindows(columns)) {}

void NearestScale::gather(std::uint32_t* to, const std::uint32_t* from, std::ptrdiff_t readable, int first,
                          int count) const {
    gatherColumns(to, from, readable, columns.data() + first,
                  windows.empty() ? nullptr : windows.data() + first, count);
}

bool NearestScale::scales(int width, int height, const SDL_Rect& to) const {
    return width == fromWidth && height == fromHeight && SDL_RectEquals(&to, &area) == SDL_TRUE;
}

SDL_Rect NearestScale::windowArea(const SDL_Rect& part, int windowWidth, int windowHeight) const {
    auto [left, right] = windowSpan(firstColumns, part.x, part.w);
    auto [top, bottom] = windowSpan(firstRows, part.y, part.h);
    // Only what lies in the window.
    left = std::max(left, -area.x);
    // Spans count from the area's corner, which puts the window's edge at -area.y: with the area
    // at y = -10, its first ten rows are skipped.
    top = std::max(top, -area.y);
    right = std::min(right, windowWidth - area.x);
    bottom = std::min(bottom, windowHeight - area.y);
    if (right <= left || bottom <= top) return SDL_Rect{area.x, area.y, 0, 0};
    return SDL_Rect{area.x + left, area.y + top, right - left, bottom - top};
}

SDL_Rect NearestScale::copy(const SDL_Surface& frame, SDL_Surface& window, const SDL_Rect& part) const {
    return copyRows(frame, window, part, false);
}

SDL_Rect NearestScale::copyWhole(const SDL_Surface& frame, SDL_Surface& window) const {
    const SDL_Rect written = copyRows(frame, window, SDL_Rect{0, 0, fromWidth, fromHeight}, true);
    finishStreaming();
    return written;
}

SDL_Rect NearestScale::copyRows(const SDL_Surface& frame, SDL_Surface& window, const SDL_Rect& part,
                                bool streaming) const {
    const SDL_Rect written = windowArea(part, window.w, window.h);
    if (written.w <= 0 || written.h <= 0) return written;
    const int left = written.x - area.x;
    const int top = written.y - area.y;
    const auto* frameRows = static_cast<const unsigned char*>(frame.pixels);
    auto* windowRows = static_cast<unsigned char*>(window.pixels);
    const auto rowBytes = static_cast<std::size_t>(written.w) * 4;
    // Unscaled columns are one run of the frame's row.
    const bool sameWidth = fromWidth == area.w;
    const int* columnOf = columns.data() + left;
    const std::uint32_t* frameEnd = endOf(frame);
    for (int y = 0; y < written.h; ++y) {
        auto* to =
            reinterpret_cast<std::uint32_t*>(windowRows + std::ptrdiff_t{written.y + y} * window.pitch) +
            written.x;
        const int frameRow = rows[static_cast<std::size_t>(top + y)];
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(frameRows + std::ptrdiff_t{frameRow} * frame.pitch);
        // Streamed rows are not read back: a repeated row is taken from the frame again.
        if (streaming) {
            if (sameWidth)
                streamRow(to, from + columnOf[0], written.w);
            else
                streamColumns(to, from, columnOf, written.w);
            continue;
        }
        // Only from the second row on: the row above the first was not written by this call and
        // may lie outside the window.
        if (y > 0 && frameRow == rows[static_cast<std::size_t>(top + y - 1)]) {
            std::memcpy(to, reinterpret_cast<const unsigned char*>(to) - window.pitch, rowBytes);
            continue;
        }
        if (sameWidth) {
            std::memcpy(to, from + columnOf[0], rowBytes);
            continue;
        }
        // The readable count runs to the frame's end, not the row's, so it shrinks with each lower
        // frame row.
        gather(to, from, frameEnd - from, left, written.w);
    }
    return written;
}

}  // namespace compat::detail
