#pragma once

class RenderList;
struct Viewport;

// Anything that can be stacked in the world's layers.
class WorldLayer {
public:
    virtual ~WorldLayer() = default;
    virtual void addToRenderList(RenderList& list, const Viewport& viewport) const = 0;
};
