/*
 * Turns shapes into pixels by testing sample points within a bounding box and blending the paint
 * onto the canvas by the share of samples that fall inside. The named shapes only work out a box
 * and an inside test; fill does the pixel work for them. Each test runs before fill returns, so a
 * lambda may refer to its caller's arguments. Shapes are blended over what the canvas already
 * holds, so the order of calls decides what covers what.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void Painter::fill(float left, float top, float right, float bottom,
                   const std::function<bool(float, float)>& inside, const Paint& paint) {
    constexpr int kSamples = 4;
    // Clamping the box lets a shape hang over the edge: if it lies wholly to the right, x0 exceeds
    // x1 and the loop does nothing. Parts of a shape outside the box passed in are not drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(canvas_.width() - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(canvas_.height() - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixels whose centre and corner samples agree are taken as wholly in or out.
            const bool centre = inside(x + 0.5f, y + 0.5f);
            // With 4 samples, lo is 0.125 and hi 0.875, the outermost positions of the grid used
            // below.
            const float lo = 0.5f / kSamples, hi = 1 - lo;
            int hits = 0;
            if (centre == inside(x + lo, y + lo) && centre == inside(x + hi, y + lo) &&
                centre == inside(x + lo, y + hi) && centre == inside(x + hi, y + hi)) {
                hits = centre ? kSamples * kSamples : 0;
            } else {
                for (int j = 0; j < kSamples; ++j)
                    for (int i = 0; i < kSamples; ++i)
                        if (inside(x + (i + 0.5f) / kSamples, y + (j + 0.5f) / kSamples)) ++hits;
            }
            // The paint is asked once, at the pixel's centre, and only for pixels that are hit.
            // With 6 of 16 samples inside, the coverage is 0.375.
            if (hits)
                canvas_.blend(x, y, paint(x + 0.5f, y + 0.5f),
                              static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void Painter::circle(float cx, float cy, float r, const Paint& paint) {
    fill(
        cx - r, cy - r, cx + r, cy + r,
        [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, paint);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, float angle, const Paint& paint) {
    const float c = std::cos(angle), s = std::sin(angle);
    // The larger radius bounds the ellipse at any angle; the spare corners of the box simply fail
    // the test.
    const float extent = std::max(rx, ry);
    fill(
        cx - extent, cy - extent, cx + extent, cy + extent,
        [=](float x, float y) {
            // Turns the offset into the ellipse's own axes and divides by the radii, so the edge
            // becomes the unit circle. Both radii must be non-zero.
            const float u = ((x - cx) * c + (y - cy) * s) / rx;
            const float v = (-(x - cx) * s + (y - cy) * c) / ry;
            return u * u + v * v <= 1.0f;
        },
        paint);
}

void Painter::polygon(const std::vector<Point>& points, const Paint& paint) {
    // Also keeps points[0] and size() - 1 below from being used on an empty list.
    if (points.size() < 3) return;
    float left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    fill(
        left, top, right, bottom,
        [&points](float x, float y) {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // Each edge crossed to the right of the sample flips the answer (even-odd rule).
                // The first condition holds only for edges that span y, so the division never
                // meets b.y == a.y.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        },
        paint);
}

void Painter::capsule(float x0, float y0, float x1, float y1, float r0, float r1, const Paint& paint) {
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the result is a
    // disc of radius r0.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    const float r = std::max(r0, r1);
    fill(
        std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
        [=](float x, float y) {
            // Finds the nearest point on the segment; clamping t makes the round ends. The radius
            // follows t: from 2 to 1, it is 1.5 halfway.
            const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
            const float px = x0 + t * dx - x, py = y0 + t * dy - y;
            const float rad = r0 + (r1 - r0) * t;
            return px * px + py * py <= rad * rad;
        },
        paint);
}

void Painter::roundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    fill(
        x, y, x + w, y + h,
        [=](float px, float py) {
            // Distance past the straight part of the side, zero along it. With w = 20 and radius =
            // 4, a point 9 from the middle gives 9 - 6 = 3.
            const float qx = std::max(std::abs(px - (x + w / 2)) - (w / 2 - radius), 0.0f);
            const float qy = std::max(std::abs(py - (y + h / 2)) - (h / 2 - radius), 0.0f);
            return px >= x && px <= x + w && py >= y && py <= y + h && qx * qx + qy * qy <= radius * radius;
        },
        paint);
}

}  // namespace assetgen
