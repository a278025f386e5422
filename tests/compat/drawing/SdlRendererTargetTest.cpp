// The renderer target alone, on SDL's software renderer in a window of the dummy video driver: a frame it
// gives the renderer (pictures that draw nothing left out, opaque ones copied rather than blended, the clear
// only where no opaque picture covers it) comes out as the same calls given to a renderer one by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "d3d9_picture.h"
#include "drawing/sdl_renderer_target.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::paintedPicture;
using compat::detail::SdlRendererTarget;

// Gives each clear and draw twice: to the target on the first window, and at once, as plain SDL
// calls, to a reference renderer on the second. Both windows have the same size and both renderers
// are software ones, so their pixels can be compared exactly. After a frame's calls the target is
// presented, both renderers are read back and the colours must match. The frames share one fixture
// and run in order, each starting from what the last one left.
constexpr int frameWidth = 320, frameHeight = 240;

// The red, green and blue of a renderer's pixels; a window's alpha is not shown.
std::vector<std::uint32_t> pixelsOf(SDL_Renderer* renderer) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frameWidth) * frameHeight);
    // The pitch is in bytes, 320 * 4 = 1280 a row. A failed read gives an empty vector, which the
    // caller must rule out, or two failed reads would compare equal.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), frameWidth * 4) != 0)
        return {};
    for (std::uint32_t& pixel : pixels) pixel &= 0x00FFFFFFu;
    return pixels;
}

class RendererTargetDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL allows one renderer to a window, so the target and the reference need a window each.
        for (SDL_Window*& window : windows) {
            window = SDL_CreateWindow("frames", 0, 0, frameWidth, frameHeight, 0);
            ASSERT_NE(window, nullptr) << SDL_GetError();
        }
        SDL_Renderer* renderer = SDL_CreateRenderer(windows[0], -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        target = std::make_shared<SdlRendererTarget>(renderer, windows[0]);
        target->fit(frameWidth, frameHeight);
        reference = SDL_CreateRenderer(windows[1], -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(reference, nullptr) << SDL_GetError();

        background = paintedPicture(frameWidth, frameHeight, [](int x, int y) {
            return 0xFF000000u | static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8);
        });
        // x ^ y is at most 63 here, so the blue byte ends at 0x9F and nothing carries into the
        // other channels: every pixel stays opaque.
        tile = paintedPicture(64, 48,
                              [](int x, int y) { return 0xFF204060u + static_cast<std::uint32_t>(x ^ y); });
        // Fully transparent, yet magenta underneath: blended it must leave no trace, copied
        // unblended its colour shows.
        blank = paintedPicture(32, 32, [](int, int) { return 0x00FF00FFu; });
        ball = paintedPicture(32, 32, [](int x, int y) {
            const int dx = x - 16, dy = y - 16;
            return dx * dx + dy * dy < 200 ? 0xFFE0E0F0u : 0x00000000u;
        });
        // Alpha climbs from 0 in the first column to 59 * 4 = 236 in the last, so no pixel is
        // fully opaque.
        glow = paintedPicture(
            60, 20, [](int x, int) { return static_cast<std::uint32_t>(x * 4) << 24 | 0x00FFC040u; });
    }
    void TearDown() override {
        // Only the pointers are dropped here; the textures go with the reference renderer that
        // made them. The null checks below matter because TearDown also runs when an assertion
        // stopped SetUp halfway.
        pictures.clear();
        target.reset();
        if (reference) SDL_DestroyRenderer(reference);
        for (SDL_Window* window : windows)
            if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void clear(std::uint32_t color) {
        target->clear(color, nullptr);
        SDL_SetRenderDrawBlendMode(reference, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(reference, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                               static_cast<Uint8>(color), static_cast<Uint8>(color >> 24));
        SDL_RenderClear(reference);
    }
    void draw(DevicePicture& what, float x, float y, std::uint32_t color = 0xFFFFFFFFu, bool blend = true) {
        const SDL_Rect source{0, 0, what.width(), what.height()};
        target->draw(what, source, SDL_FPoint{x, y}, color, blend);
        // The reference is given every call as it stands, each picture a texture of its own pixels.
        SDL_Texture*& texture = pictures[&what];
        // Made at a picture's first draw and then kept under its address, so a picture must
        // outlive the frames and keep its pixels.
        if (!texture) texture = SDL_CreateTextureFromSurface(reference, what.plain());
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // Modulation stays on a texture between draws, so it is set every time: the tile drawn at
        // alpha 0x80 is next drawn at 0xFF.
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                               static_cast<Uint8>(color));
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(color >> 24));
        const SDL_FRect at{x, y, static_cast<float>(source.w), static_cast<float>(source.h)};
        SDL_RenderCopyF(reference, texture, &source, &at);
    }
    // The target's frame as its window shows it, against the reference's.
    void presentAndCompare(const char* name) {
        target->present(nullptr);
        const std::vector<std::uint32_t> shown = pixelsOf(SDL_GetRenderer(windows[0]));
        const std::vector<std::uint32_t> expected = pixelsOf(reference);
        // Checked before the comparison, so that a failed read of the reference cannot pass as a
        // match.
        ASSERT_FALSE(expected.empty()) << SDL_GetError();
        EXPECT_EQ(shown, expected) << name;
        SDL_RenderPresent(reference);
    }

    SDL_Window* windows[2] = {};
    std::shared_ptr<SdlRendererTarget> target;
    SDL_Renderer* reference = nullptr;
    std::map<DevicePicture*, SDL_Texture*> pictures;
    std::unique_ptr<DevicePicture> background, tile, blank, ball, glow;
};

TEST_F(RendererTargetDrawing, AFrameComesOutAsItsCallsGivenOneByOne) {
    const struct {
        const char* name;
        std::function<void()> frame;
    } frames[] = {
        {"opaque tiles over the whole clear, a blank layer and see-through pictures over them",
         [&] {
             clear(0xFF102030u);
             // Five rows of 48 fill the height, and six columns from -10 to 310 reach past the
             // right edge, so none of the clear is left to see.
             for (int y = 0; y < frameHeight; y += 48)
                 for (int x = -10; x < frameWidth; x += 64)
                     draw(*tile, static_cast<float>(x), static_cast<float>(y));
             for (int x = 0; x < frameWidth; x += 32) draw(*blank, static_cast<float>(x), 100);
             draw(*ball, 40, 40);
             draw(*glow, 100, 150);
         }},
        {"opaque tiles over part of the clear, over an edge, one between whole pixels",
         [&] {
             clear(0xFF405060u);
             // Steps of 70 with tiles 64 wide leave gaps of 6 pixels where the clear must show;
             // the row also runs over the left, right and bottom edges.
             for (int x = -13; x < frameWidth; x += 70) draw(*tile, static_cast<float>(x), 200);
             draw(*tile, 300, -10);
             draw(*tile, 20.5f, 30);
         }},
        {"tinted, faded and unblended opaque pictures",
         [&] {
             clear(0xFF000000u);
             draw(*background, 0, 0, 0xFFC08040u);
             // The tile's own pixels are opaque, but alpha 0x80 lets the background through, so
             // this draw has to be blended.
             draw(*tile, 10, 10, 0x80FFFFFFu);
             draw(*tile, 100, 10, 0xFFFFFFFFu, false);
             draw(*ball, 150, 100, 0x00FFFFFFu);
             draw(*blank, 200, 150, 0xFFFFFFFFu, false);  // its clear pixels copied over the background
             // With zero alpha the blended ball above adds nothing, but unblended the same ball
             // replaces what is under it, so it cannot be left out.
             draw(*ball, 250, 150, 0x00FFFFFFu, false);
         }},
        {"a faded picture over the whole clear",
         [&] {
             clear(0xFF102030u);
             // Covers the whole frame but only at half strength, so the clear's colour still
             // counts.
             draw(*background, 0, 0, 0x80FFFFFFu);
         }},
        {"no clear: drawn over the last frame", [&] { draw(*ball, 150, 100); }},
    };
    // The order matters: the last frame has no clear and draws over the fourth one's pixels.
    for (const auto& frame : frames) {
        frame.frame();
        presentAndCompare(frame.name);
    }
}

}  // namespace
