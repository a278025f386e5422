/*
 * Implements the picture that the drawing code paints on: an SDL surface with four bytes per pixel
 * in the order r, g, b, a. Pixel access goes through one address helper, and colour arithmetic is
 * rounded and clamped in one place. Writing outside the picture is ignored, so shapes may hang
 * over the edge, whereas reading expects coordinates inside it. Copies duplicate the pixels, and
 * moves hand over the surface.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {
namespace {

std::uint8_t clampByte(float v) {
    // Rounds before clamping: 254.6 becomes 255 and -3.2 becomes 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

SurfacePtr makeSurface(int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        SDL_Log("assetgen: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        // Ends the program, so the constructors never leave a canvas without a surface.
        std::abort();
    }
    return s;
}

std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
    // The pitch is the row length in bytes and may be larger than width * 4, so rows must not be
    // treated as one continuous block.
    return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    // The difference is taken as int and may be negative: from 200 to 100 at t = 0.25 gives 175.
    auto m = [t](std::uint8_t p, std::uint8_t q) { return clampByte(p + (q - p) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba shade(Rgba c, float f) {
    return {clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f), c.a};
}

Canvas::Canvas(int width, int height, Rgba fill) : surface_(makeSurface(width, height)) {
    // The parameter hides the method of the same name, hence this->.
    this->fill(fill);
}

Canvas::Canvas(const Canvas& other) : surface_(makeSurface(other.width(), other.height())) {
    for (int y = 0; y < height(); ++y)
        std::memcpy(pixelAt(surface_.get(), 0, y), pixelAt(other.surface_.get(), 0, y),
                    static_cast<size_t>(width()) * 4);
}

Canvas& Canvas::operator=(const Canvas& other) {
    // The temporary copy is an rvalue, so this calls the move assignment and not itself again.
    if (this != &other) *this = Canvas(other);
    return *this;
}

Rgba Canvas::at(int x, int y) const {
    // Does no range check; callers that may step outside test contains first, as outline does.
    const std::uint8_t* p = pixelAt(surface_.get(), x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::set(int x, int y, Rgba c) {
    if (!contains(x, y)) return;
    std::uint8_t* p = pixelAt(surface_.get(), x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (!contains(x, y) || coverage <= 0.0f) return;
    // White at coverage 0.5 over opaque black gives sa = 0.5, oa = 1 and grey 128. Over a clear
    // pixel da is 0, so the colour stays white and only the alpha becomes 128.
    const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
    const Rgba d = at(x, y);
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Nothing visible in either colour; the division below would be by zero.
    if (oa <= 0.0f) return;
    auto ch = [&](std::uint8_t s, std::uint8_t t) { return clampByte((s * sa + t * da * (1.0f - sa)) / oa); };
    set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clampByte(oa * 255.0f)});
}

void Canvas::fill(Rgba c) {
    fillRect(0, 0, width(), height(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    SDL_Rect r{x, y, w, h};
    // Replaces the pixels including their alpha and does not blend, so filling with kClear erases.
    // SDL clips the rectangle to the surface.
    SDL_FillRect(surface_.get(), &r, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            const Rgba c = src.at(i, j);
            if (c.a) blend(x + i, y + j, c);
        }
}

void Canvas::draw(SDL_Surface* src, int x, int y) {
    // Brings any pixel format into the byte order that pixelAt reads. If the conversion fails,
    // nothing is drawn.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return;
    for (int j = 0; j < converted->h; ++j)
        for (int i = 0; i < converted->w; ++i) {
            const std::uint8_t* p = pixelAt(converted.get(), i, j);
            if (p[3]) blend(x + i, y + j, {p[0], p[1], p[2], p[3]});
        }
}

Canvas Canvas::mirrored() const {
    Canvas out(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) out.set(width() - 1 - x, y, at(x, y));
    return out;
}

Canvas Canvas::reduced(int factor) const {
    // The division drops a remainder: a width of 10 reduced by 4 gives 2, and the last two columns
    // are not read.
    Canvas out(width() / factor, height() / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Colours are averaged over covered samples only, so edges keep their colour, not black.
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba c = at(x * factor + i, y * factor + j);
                    // With factor 2 and one opaque red sample among three clear ones, r / a stays
                    // 255 while the alpha becomes 255 / 4, rounded to 64.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // A block without coverage stays clear, as the new canvas was created.
            if (a > 0)
                out.set(
                    x, y,
                    {clampByte(r / a), clampByte(g / a), clampByte(b / a), clampByte(a / (factor * factor))});
        }
    return out;
}

Canvas Canvas::scaled(int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, at(x * width() / w, y * height() / h));
    return out;
}

void Canvas::binarizeAlpha() {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            Rgba c = at(x, y);
            c.a = c.a >= 128 ? 255 : 0;
            set(x, y, c);
        }
}

void Canvas::outline(Rgba c) {
    // Neighbours are looked up in a copy; otherwise a pixel just outlined would count as opaque
    // and the outline would spread across the picture.
    const Canvas src(*this);
    // Positions outside count as not opaque, so a region that touches the border gets no line on
    // that side. Diagonal neighbours are not considered.
    auto opaque = [&src](int x, int y) { return src.contains(x, y) && src.at(x, y).a >= 128; };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!opaque(x, y) &&
                (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                set(x, y, c);
}

}  // namespace assetgen
