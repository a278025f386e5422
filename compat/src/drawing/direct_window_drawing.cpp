/*
 * Paints one call's share of the window by walking back from each window pixel: the scale's row
 * and column tables give the frame pixel it samples, and source minus target turns that into a
 * picture pixel. The two copies write window memory directly, while the blend and the blit first
 * gather their samples into `scratch` and then composite them through `pixels`, an SDL surface
 * laid over the same window memory. The tables count from the corner of scale.target(), so a `to`
 * must lie inside that area.
 */
#include "drawing/direct_window_drawing.h"

#include <algorithm>
#include <cstring>

#include "drawing/alpha_blend.h"
#include "drawing/surface_rows.h"

namespace compat::detail {
// `pixels` borrows window.pixels without copying or owning it, so the window surface must keep
// that memory for as long as this object is used. If SDL cannot make the wrapper it stays null and
// ready() answers false.
DirectWindowDrawing::DirectWindowDrawing(const NearestScale& scale, SDL_Surface& window,
                                         std::vector<std::uint32_t>& scratch)
    : scale(scale),
      window(window),
      scratch(scratch),
      pixels(SDL_CreateRGBSurfaceWithFormatFrom(window.pixels, window.w, window.h, 32, window.pitch,
                                                SDL_PIXELFORMAT_ARGB8888)) {
    if (pixels) SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
}

void DirectWindowDrawing::fill(const SDL_Rect& to, std::uint32_t color) {
    if (pixels && to.w > 0 && to.h > 0) SDL_FillRect(pixels.get(), &to, color);
}

// With area.x 4 and to.x 10, `left` is 6; if the column table holds 12 there, and source.x is 32
// and target.x 8, shiftX is 24 and picture column 36 is read.
void DirectWindowDrawing::copy(const SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target,
                               const SDL_Rect& to) {
    const SDL_Rect& area = scale.target();
    const int* rows = scale.rowTable() + (to.y - area.y);
    const int left = to.x - area.x;
    const int* columns = scale.columnTable() + left;
    // The picture's column and row under the frame's column and row 0.
    const int shiftX = source.x - target.x;
    const int shiftY = source.y - target.y;
    const bool sameWidth = scale.keepsWidth();
    // Handed to gather as the distance from `from`, the limit on what may be read: a load of
    // several pixels at once could otherwise run past the picture's last row.
    const std::uint32_t* end = endOf(picture);
    for (int y = 0; y < to.h; ++y) {
        // `from` stands for frame column 0 and may lie outside the picture's row: source.x 0 and
        // target.x 100 put it 100 pixels before. Adding a column sampled inside the target brings
        // it back in.
        const std::uint32_t* from = rowOf(picture, rows[y] + shiftY) + shiftX;
        std::uint32_t* into = rowOf(window, to.y + y) + to.x;
        if (sameWidth)
            std::memcpy(into, from + columns[0], static_cast<std::size_t>(to.w) * 4);
        else
            scale.gather(into, from, end - from, left, to.w);
    }
}

// Runs are kept in picture columns, so each is moved to frame columns and then to columns of
// `area`. With source.x 0 and target.x 100, a run 20 to 30 covers frame columns 120 to 130, which
// at twice the size are columns 240 to 260 before the cut to `to`.
void DirectWindowDrawing::copySeeThrough(const SDL_Surface& picture, const OpaqueRuns& runs,
                                         const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& to) {
    const SDL_Rect& area = scale.target();
    const int* rows = scale.rowTable() + (to.y - area.y);
    const int* columns = scale.columnTable();
    const int* firstColumns = scale.firstColumnTable();
    const int frameWidth = scale.frameWidth();
    const int shiftX = source.x - target.x;
    const int shiftY = source.y - target.y;
    // The columns of `area` drawn.
    const int left = to.x - area.x;
    const int right = left + to.w;
    const bool sameWidth = scale.keepsWidth();
    const std::uint32_t* pictureEnd = endOf(picture);
    for (int y = 0; y < to.h; ++y) {
        const int pictureRow = rows[y] + shiftY;
        const std::uint32_t* from = rowOf(picture, pictureRow) + shiftX;
        // Starts at the area's left edge, not at `to` as in copy(), because firstDrawn below
        // counts from there.
        std::uint32_t* into = rowOf(window, to.y + y) + area.x;
        const auto* run = runs.runs.data() + runs.rowStarts[static_cast<std::size_t>(pictureRow)];
        const auto* end = runs.runs.data() + runs.rowStarts[static_cast<std::size_t>(pictureRow) + 1];
        for (; run != end; ++run) {
            // The run's frame columns, then the columns of `area` that sample them.
            const int first = std::clamp(run->first - shiftX, 0, frameWidth);
            // An end clamped to frameWidth is still looked up, so firstColumns needs an entry past
            // the last frame column.
            const int last = std::clamp(run->end - shiftX, 0, frameWidth);
            const int firstDrawn = std::max(firstColumns[first], left);
            const int endDrawn = std::min(firstColumns[last], right);
            // Besides runs outside `to`, this drops runs that fall between samples: where a
            // shrunken window takes frame columns 4 and 6, a run of column 5 alone has the same
            // first and end column.
            if (endDrawn <= firstDrawn) continue;
            if (sameWidth)
                std::memcpy(into + firstDrawn, from + columns[firstDrawn],
                            static_cast<std::size_t>(endDrawn - firstDrawn) * 4);
            else
                scale.gather(into + firstDrawn, from, pictureEnd - from, firstDrawn, endDrawn - firstDrawn);
        }
    }
}

// The surface returned borrows `scratch`, so it is good only until the next call resizes or
// refills that buffer.
SurfacePtr DirectWindowDrawing::samples(const SDL_Surface& picture, const SDL_Rect& source,
                                        const SDL_Rect& target, const SDL_Rect& to) {
    const SDL_Rect& area = scale.target();
    const int* rows = scale.rowTable() + (to.y - area.y);
    const int left = to.x - area.x;
    const int shiftX = source.x - target.x;
    const int shiftY = source.y - target.y;
    const std::uint32_t* end = endOf(picture);
    scratch.resize(static_cast<std::size_t>(to.w) * static_cast<std::size_t>(to.h));
    for (int y = 0; y < to.h; ++y) {
        const std::uint32_t* from = rowOf(picture, rows[y] + shiftY) + shiftX;
        scale.gather(scratch.data() + std::ptrdiff_t{y} * to.w, from, end - from, left, to.w);
    }
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(scratch.data(), to.w, to.h, 32, to.w * 4,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

// On false the window is as it was, since gathering writes only to `scratch`.
bool DirectWindowDrawing::blend(const SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target,
                                const SDL_Rect& to) {
    if (!pixels) return false;
    const SurfacePtr sampled = samples(picture, source, target, to);
    if (!sampled) return false;
    blendOver(*sampled, SDL_Rect{0, 0, to.w, to.h}, *pixels, SDL_Point{to.x, to.y});
    return true;
}

bool DirectWindowDrawing::blit(SDL_Surface& picture, const SDL_Rect& source, const SDL_Rect& target,
                               const SDL_Rect& to) {
    if (!pixels) return false;
    const SurfacePtr sampled = samples(picture, source, target, to);
    if (!sampled) return false;
    // The samples are a new surface with SDL's default state, so the picture's blend mode and
    // modulation must be set before this call to be carried over.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_GetSurfaceBlendMode(&picture, &mode);
    SDL_GetSurfaceColorMod(&picture, &red, &green, &blue);
    SDL_GetSurfaceAlphaMod(&picture, &alpha);
    SDL_SetSurfaceBlendMode(sampled.get(), mode);
    SDL_SetSurfaceColorMod(sampled.get(), red, green, blue);
    SDL_SetSurfaceAlphaMod(sampled.get(), alpha);
    // SDL writes the clipped rectangle back into its argument, hence a copy of `to`.
    SDL_Rect at = to;
    return SDL_BlitSurface(sampled.get(), nullptr, pixels.get(), &at) == 0;
}

}  // namespace compat::detail
