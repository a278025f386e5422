#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "drawing/alpha_blend.h"
#include "support/PaintedPicture.h"

using namespace compat::detail;

namespace {
std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(surface.pixels) +
                                                  std::ptrdiff_t{y} * surface.pitch)[x];
}
std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}
}  // namespace

// Every alpha with every level, over every level: the formula's own rounding, to the nearest level, and
// opaque over opaque stays opaque (SDL's shortcuts leave 253 or 254 there, by processor).
TEST(AlphaBlend, EveryAlphaAndLevelGivesTheNearestLevelOfTheFormula) {
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s) {
            for (const std::uint32_t d : {0u, 1u, 77u, 128u, 254u, 255u}) {
                const std::uint32_t out = blendedPixel(argb(a, s, 255 - s, s / 2), argb(255, d, d, 255 - d));
                const auto expected = [&](std::uint32_t source, std::uint32_t under) {
                    return static_cast<std::uint32_t>(
                        std::lround((source * a + under * (255.0 - a)) / 255.0));
                };
                ASSERT_EQ(out >> 24, 255u) << "alpha " << a;
                ASSERT_EQ((out >> 16) & 0xFF, expected(s, d))
                    << "alpha " << a << " level " << s << " over " << d;
                ASSERT_EQ((out >> 8) & 0xFF, expected(255 - s, d));
                ASSERT_EQ(out & 0xFF, expected(s / 2, 255 - d));
            }
        }
    }
    EXPECT_EQ(blendedPixel(argb(128, 255, 255, 255), 0), argb(128, 128, 128, 128)) << "over nothing";
}

// A picture hanging over the target's clip rectangle draws only inside it and only from itself, each pixel
// from its own place in the picture.
TEST(AlphaBlend, ClipsToTheTargetsClipRectangle) {
    SurfacePtr picture = paintedSurface(6, 6, [](int x, int y) { return argb(255, 0, 10 * y, 10 * x); });
    SurfacePtr target = paintedSurface(8, 8, [](int, int) { return argb(255, 255, 255, 255); });
    const SDL_Rect clip{1, 1, 4, 4};
    SDL_SetClipRect(target.get(), &clip);
    blendOver(*picture, SDL_Rect{1, 0, 5, 6}, *target, SDL_Point{-1, 0});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // Columns 1 to 5 of the picture land at -1 to 3: the clip takes 1 to 3, and rows 1 to 4.
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 5;
            EXPECT_EQ(pixelAt(*target, x, y), inside ? argb(255, 0, static_cast<std::uint32_t>(10 * y),
                                                            static_cast<std::uint32_t>(10 * (x + 2)))
                                                     : argb(255, 255, 255, 255));
        }
    }
}
