// A frame scaled to an area of the window by nearest neighbour, with a table per column and per row: every
// window pixel comes from the same frame pixel whether the whole frame is scaled or only a part of it, so a
// window can take just the parts that changed.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace compat::detail {

class NearestScale {
public:
    NearestScale() = default;
    // A `fromWidth` x `fromHeight` frame onto `to`, a rectangle of the window.
    NearestScale(int fromWidth, int fromHeight, const SDL_Rect& to);

    bool scales(int fromWidth, int fromHeight, const SDL_Rect& to) const;
    // The window pixels whose frame pixels lie in `part`; clipped to `windowWidth` x `windowHeight`.
    SDL_Rect windowArea(const SDL_Rect& part, int windowWidth, int windowHeight) const;
    SDL_Rect windowArea(int windowWidth, int windowHeight) const {
        return windowArea(SDL_Rect{0, 0, fromWidth, fromHeight}, windowWidth, windowHeight);
    }
    // Copies `part` of `frame` into `window`, both 32 bits a pixel in one channel layout; returns the window
    // rectangle written.
    SDL_Rect copy(const SDL_Surface& frame, SDL_Surface& window, const SDL_Rect& part) const;
    // The whole frame, written past the cache (see streaming_rows.h): the same pixels as copy().
    SDL_Rect copyWhole(const SDL_Surface& frame, SDL_Surface& window) const;

    // The window rectangle the frame is scaled onto, and the frame column and row under each of its columns
    // and rows.
    const SDL_Rect& target() const { return area; }
    const int* columnTable() const { return columns.data(); }
    const int* rowTable() const { return rows.data(); }
    // For each frame column c from 0 to the frame's width, the first column of `area` whose frame column is
    // c or more.
    const int* firstColumnTable() const { return firstColumns.data(); }
    int frameWidth() const { return fromWidth; }
    // to[i] = from[the frame column under column first + i of `area`] for i in [0, count), reading no pixel
    // at or past from + readable.
    void gather(std::uint32_t* to, const std::uint32_t* from, std::ptrdiff_t readable, int first,
                int count) const;
    // Every column of the frame lands on one column of the window, in order.
    bool keepsWidth() const { return fromWidth == area.w; }

private:
    SDL_Rect copyRows(const SDL_Surface& frame, SDL_Surface& window, const SDL_Rect& part,
                      bool streaming) const;

    int fromWidth = 0;
    int fromHeight = 0;
    SDL_Rect area{};
    std::vector<int> columns;  // the frame column of each column of `area`
    std::vector<int> rows;     // the frame row of each row of `area`
    std::vector<int> firstColumns;
    std::vector<int> firstRows;          // as firstColumnTable(), for rows
    std::vector<std::uint64_t> windows;  // see gatherWindows()
};

}  // namespace compat::detail
