/*
 * Cuts the frame into bands at every top and bottom edge of the added rectangles, so that a
 * rectangle either spans a band or misses it, then sweeps each band from left to right for gaps.
 * The rectangles must lie inside the frame.
 */
#include "drawing/frame_cover.h"

#include <algorithm>

namespace compat::detail {

const std::vector<SDL_Rect>& FrameCover::uncovered(int width, int height) {
    edges.clear();
    gaps.clear();
    edges.push_back(0);
    edges.push_back(height);
    for (const SDL_Rect& area : covered) {
        edges.push_back(area.y);
        edges.push_back(area.y + area.h);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(covered.begin(), covered.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        int x = 0;
        for (const SDL_Rect& area : covered) {
            if (area.y > top || area.y + area.h < bottom) continue;  // not across the whole band
            if (area.x > x) gaps.push_back(SDL_Rect{x, top, area.x - x, bottom - top});
            // In a band 100 wide, areas 10 to 40 and 30 to 60 leave 0 to 10 and 60 to 100.
            x = std::max(x, area.x + area.w);
        }
        if (x < width) gaps.push_back(SDL_Rect{x, top, width - x, bottom - top});
    }
    return gaps;
}

}  // namespace compat::detail
