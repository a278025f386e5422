#pragma once

#include <cstdint>
#include <vector>

// One draw request.
struct RenderItem {
    std::int32_t textureId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;  // carried, not used for drawing: items are drawn in the order added
    std::int32_t alpha = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A fixed-capacity queue of draw requests, filled once per frame and drained by the renderer.
// A full list drops further items silently; adding never allocates.
class RenderList {
public:
    explicit RenderList(int capacity);

    void addRenderItem(std::int32_t textureId, std::int32_t x, std::int32_t y, std::int32_t z,
                       std::int32_t alpha, std::int32_t width, std::int32_t height);
    void resetIterator() { nextIndex = 0; }
    bool hasNext() const { return nextIndex < count; }
    RenderItem next() { return items[static_cast<std::size_t>(nextIndex++)]; }
    void clear() { count = nextIndex = 0; }

    int size() const { return count; }
    // The item at position i (0 <= i < size()), for inspection.
    const RenderItem& at(int i) const { return items[static_cast<std::size_t>(i)]; }

private:
    std::vector<RenderItem> items;
    int count = 0;
    int capacity;
    int nextIndex = 0;
};
