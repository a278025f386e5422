#pragma once

#include <functional>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct Point {
    float x = 0, y = 0;
};

// Colour of a shape at a point: flat colours, gradients and textures share one drawing path.
using Paint = std::function<Rgba(float x, float y)>;
inline Paint flat(Rgba c) {
    return [c](float, float) { return c; };
}

// Anti-aliased shape filling on a canvas, by 4 x 4 samples per pixel.
class Painter {
public:
    explicit Painter(Canvas& canvas) : canvas_(canvas) {}

    void circle(float cx, float cy, float r, const Paint& paint);
    void ellipse(float cx, float cy, float rx, float ry, float angle, const Paint& paint);
    void polygon(const std::vector<Point>& points, const Paint& paint);
    // A stroke with round ends whose radius goes from r0 at (x0, y0) to r1 at (x1, y1).
    void capsule(float x0, float y0, float x1, float y1, float r0, float r1, const Paint& paint);
    void roundedRect(float x, float y, float w, float h, float radius, const Paint& paint);

    // The general case: everything above is an inside test over a bounding box.
    void fill(float left, float top, float right, float bottom,
              const std::function<bool(float, float)>& inside, const Paint& paint);

private:
    Canvas& canvas_;
};

}  // namespace assetgen
