#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba kClear{0, 0, 0, 0};

// Mixes two colours; t = 0 gives a, t = 1 gives b.
Rgba mix(Rgba a, Rgba b, float t);
// Scales the colour channels (not alpha) by f.
Rgba shade(Rgba c, float f);

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An RGBA picture on an SDL surface. Alpha is coverage while drawing; the writers turn it into the
// game's colour key (see bmp_writer.h).
class Canvas {
public:
    Canvas(int width, int height, Rgba fill = kClear);
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas& other);
    Canvas(Canvas&&) noexcept = default;
    Canvas& operator=(Canvas&&) noexcept = default;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Source-over blend of c, its alpha scaled by coverage (0..1).
    void blend(int x, int y, Rgba c, float coverage = 1.0f);
    void fill(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    // Source-over composition of src at (x, y).
    void draw(const Canvas& src, int x, int y);
    // Composition of an SDL surface (e.g. rendered text), tinted by its own colours.
    void draw(SDL_Surface* src, int x, int y);

    Canvas mirrored() const;
    // Box-filtered reduction by an integer factor; for supersampled drawing.
    Canvas reduced(int factor) const;
    // Nearest-neighbour scaling to an exact size (thumbnails, enlargements).
    Canvas scaled(int width, int height) const;
    // Every pixel becomes fully opaque or fully clear (the game's key has no partial alpha).
    void binarizeAlpha();
    // Draws a one-pixel outline in c around every opaque region.
    void outline(Rgba c);

    SDL_Surface* surface() const { return surface_.get(); }

private:
    SurfacePtr surface_;
};

}  // namespace assetgen
