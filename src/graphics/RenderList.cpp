/*
 * Stores draw requests in slots allocated up front, in the order they arrive.
 */
#include "graphics/RenderList.h"

// A negative capacity is treated as 0, giving a list that drops whatever is added.
RenderList::RenderList(int capacity)
    : items(static_cast<std::size_t>(capacity > 0 ? capacity : 0)), capacity(capacity > 0 ? capacity : 0) {}

void RenderList::addRenderItem(std::int32_t textureId, std::int32_t x, std::int32_t y, std::int32_t z,
                               std::int32_t alpha, std::int32_t width, std::int32_t height) {
    if (count >= capacity) return;
    items[static_cast<std::size_t>(count++)] = RenderItem{textureId, x, y, z, alpha, width, height};
}
