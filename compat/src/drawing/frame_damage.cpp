/*
 * Compares two frames' call lists by trimming the calls they share at the start and at the end.
 * The visible rectangles of what remains, from both lists, are merged into separate areas to
 * repaint, or replaced by the whole frame when they are too many or too large.
 */
#include "drawing/frame_damage.h"

#include <algorithm>

namespace compat::detail {
namespace {

bool sameDrawnRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool isEmptyRect(const SDL_Rect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

// Rectangles that overlap or touch are drawn as one: drawing a seam twice costs more than the few pixels
// their union adds.
bool nearbyRects(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unionRect(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{left, top, right - left, bottom - top};
}

// Keeps the areas free of overlaps and shared edges. With 0 to 10 and 20 to 30 in one row of the
// frame, adding 10 to 20 takes in the first, then the second, leaving 0 to 30. The scan restarts
// after each erase, which invalidates its iterator.
void addDamage(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (isEmptyRect(area)) return;
    // Merging may make a rectangle that reaches others: merge until it reaches none.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (nearbyRects(*it, area)) {
                area = unionRect(*it, area);
                areas.erase(it);
                merged = true;
                break;
            }
        }
    }
    areas.push_back(area);
}

}  // namespace

// The target counts as well as the visible part: a picture larger than the frame can scroll while
// its visible rectangle stays the same.
bool DrawCall::drawsAs(const DrawCall& other) const {
    return kind == other.kind && pictureSerial == other.pictureSerial &&
           sameDrawnRect(source, other.source) && sameDrawnRect(target, other.target) &&
           sameDrawnRect(visible, other.visible) && color == other.color && blend == other.blend;
}

FrameDamage damageBetween(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after, int width,
                          int height) {
    // Beyond these, drawing the damage clipped costs about what drawing the frame does.
    constexpr std::size_t mostAreas = 16;
    const std::int64_t mostPixels = std::int64_t{width} * height / 2;

    std::size_t same = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (same < shorter && before[same].drawsAs(after[same])) ++same;
    std::size_t sameAtEnd = 0;
    // Stops short of the calls matched from the start, so that none is matched twice: A A against
    // A A A leaves one A as damage.
    while (sameAtEnd < shorter - same &&
           before[before.size() - 1 - sameAtEnd].drawsAs(after[after.size() - 1 - sameAtEnd])) {
        ++sameAtEnd;
    }

    FrameDamage damage;
    // From A B C to A X B C, one call matches at the start and two at the end, so only X's
    // rectangle is added.
    for (std::size_t i = same; i < before.size() - sameAtEnd; ++i) addDamage(damage.areas, before[i].visible);
    for (std::size_t i = same; i < after.size() - sameAtEnd; ++i) addDamage(damage.areas, after[i].visible);
    std::int64_t pixels = 0;
    // The areas do not overlap, so this sum counts no pixel twice.
    for (const SDL_Rect& area : damage.areas) pixels += std::int64_t{area.w} * area.h;
    if (damage.areas.size() > mostAreas || pixels > mostPixels) {
        damage.whole = true;
        damage.areas.assign(1, SDL_Rect{0, 0, width, height});
    }
    return damage;
}

}  // namespace compat::detail
