// The frame painter alone: a frame's calls kept and painted at its present come out as painted one by one
// (the clear done only where no opaque copy covers it), a shown frame stays as shown while the next is
// painted when it must, parts are painted only where asked, a picture that goes is painted before it goes,
// and a frame shown only elsewhere is painted again before a frame that draws over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "d3d9_picture.h"
#include "drawing/frame_painter.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::FramePainter;
using compat::detail::FramePixels;
using compat::detail::paintedPicture;

constexpr int frameWidth = 320, frameHeight = 240;

std::uint32_t pixelAt(const SDL_Surface& frame, int x, int y) {
    return static_cast<const std::uint32_t*>(frame.pixels)[y * (frame.pitch / 4) + x];
}
std::vector<std::uint32_t> pixelsOf(const FramePainter& painter) {
    const SDL_Surface& frame = *painter.frame();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) pixels.push_back(pixelAt(frame, x, y));
    return pixels;
}

// Two painters given the same calls: `kept` keeps them for the present, `asCalled` paints each as it comes.
class FramePainting : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(kept.allocate(frameWidth, frameHeight));
        ASSERT_TRUE(asCalled.allocate(frameWidth, frameHeight));
        background = paintedPicture(frameWidth, frameHeight, [](int x, int y) {
            return 0xFF000000u | static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8);
        });
        tile = paintedPicture(40, 30,
                              [](int x, int y) { return 0xFF204060u + static_cast<std::uint32_t>(x ^ y); });
        ball = paintedPicture(32, 32, [](int x, int y) {
            const int dx = x - 16, dy = y - 16;
            return dx * dx + dy * dy < 200 ? 0xFFE0E0F0u : 0x00000000u;
        });
        glow = paintedPicture(
            60, 20, [](int x, int) { return static_cast<std::uint32_t>(x * 4) << 24 | 0x00FFC040u; });
    }

    void clear(std::uint32_t color, const SDL_Rect* part = nullptr) {
        kept.clear(color, part);
        asCalled.clear(color, part);
        asCalled.paintWhole();
    }
    void draw(DevicePicture& what, int x, int y, std::uint32_t color = 0xFFFFFFFFu, bool blend = true) {
        const SDL_Rect source{0, 0, what.width(), what.height()};
        const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
        kept.draw(what, source, at, color, blend);
        asCalled.draw(what, source, at, color, blend);
        asCalled.paintWhole();
    }
    void present() {
        for (FramePainter* painter : {&kept, &asCalled}) {
            painter->paintWhole();
            painter->finishFrame();
        }
    }

    FramePainter kept, asCalled;
    std::unique_ptr<DevicePicture> background, tile, ball, glow;
};

struct FrameCase {
    const char* name;
    std::function<void(FramePainting&)> draw;
};

TEST_F(FramePainting, KeptCallsPaintTheFrameThatPaintingEachCallGives) {
    const SDL_Rect part{100, 50, 70, 40};
    const FrameCase frames[] = {
        {"a clear alone", [](FramePainting& f) { f.clear(0xFF102030u); }},
        {"an opaque picture over all of the clear",
         [](FramePainting& f) {
             f.clear(0xFF102030u);
             f.draw(*f.background, 0, 0);
         }},
        {"opaque tiles over part of the clear, over an edge",
         [](FramePainting& f) {
             f.clear(0xFF102030u);
             for (int x = -13; x < frameWidth; x += 53) f.draw(*f.tile, x, 200);
             f.draw(*f.tile, 300, -10);
         }},
        {"see-through, translucent, tinted and unblended pictures, and a fill",
         [&](FramePainting& f) {
             f.clear(0xFF000000u);
             f.draw(*f.background, 0, 0);
             f.draw(*f.ball, 10, 10);
             f.draw(*f.glow, 20, 100);
             f.draw(*f.ball, 200, 150, 0xC080FF40u);
             f.draw(*f.tile, 250, 20, 0xFFFFFFFFu, false);
             f.clear(0xFFFF0000u, &part);
         }},
        {"a faded picture over nothing but the clear, and over other drawing",
         [](FramePainting& f) {
             f.clear(0xFF102030u);
             f.draw(*f.background, 0, 0, 0x80FFFFFFu);
             f.draw(*f.tile, 5, 5, 0x80FFFFFFu);
         }},
        {"two clears: what the last hides",
         [](FramePainting& f) {
             f.clear(0xFF102030u);
             f.draw(*f.tile, 5, 5);
             f.clear(0xFF405060u);
             f.draw(*f.ball, 50, 50);
         }},
        {"no clear: drawn over the last frame", [](FramePainting& f) { f.draw(*f.ball, 150, 100); }},
    };
    for (const FrameCase& frame : frames) {
        frame.draw(*this);
        present();
        EXPECT_EQ(pixelsOf(kept), pixelsOf(asCalled)) << frame.name;
    }
    // The clear shows where the opaque copies leave it.
    clear(0xFF0000FFu);
    draw(*tile, 0, 0);
    present();
    EXPECT_EQ(pixelAt(*kept.frame(), 39, 29), pixelAt(*tile->plain(), 39, 29));
    EXPECT_EQ(pixelAt(*kept.frame(), 40, 29), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(*kept.frame(), 39, 30), 0xFF0000FFu);
}

// A paused game under a faded picture of the whole frame: from the third frame alike on, the frame starts
// from what the first ones painted up to the faded picture, which must hold whatever is drawn after it.
TEST_F(FramePainting, AFrameFadedOverTheSameDrawingPaintsAsEachCall) {
    const auto paused = [&](int tileY) {
        clear(0xFF102030u);
        draw(*tile, 20, 20);
        draw(*ball, 100, 60);
        draw(*background, 0, 0, 0xC8FFFFFFu);
        if (tileY >= 0) draw(*tile, 50, tileY);  // an opaque button, where the clear would be left out
        draw(*glow, 30, 200);
    };
    const struct {
        const char* name;
        std::function<void()> frame;
    } frames[] = {
        {"first", [&] { paused(40); }},
        {"second, alike", [&] { paused(40); }},
        {"third, alike", [&] { paused(40); }},
        {"the button moved", [&] { paused(120); }},
        {"no button", [&] { paused(-1); }},
        {"what is under the fade moved",
         [&] {
             clear(0xFF102030u);
             draw(*tile, 21, 20);
             draw(*background, 0, 0, 0xC8FFFFFFu);
         }},
        {"the fade over another clear",
         [&] {
             clear(0xFF405060u);
             draw(*tile, 21, 20);
             draw(*background, 0, 0, 0xC8FFFFFFu);
         }},
        {"alike again", [&] { paused(40); }},
        {"and again", [&] { paused(40); }},
        {"and again, the button moved", [&] { paused(80); }},
        {"not faded",
         [&] {
             clear(0xFF102030u);
             draw(*tile, 20, 20);
         }},
        {"faded again", [&] { paused(40); }},
    };
    for (const auto& frame : frames) {
        frame.frame();
        present();
        EXPECT_EQ(pixelsOf(kept), pixelsOf(asCalled)) << frame.name;
    }
}

TEST_F(FramePainting, APictureGoingIsPaintedBeforeItGoes) {
    clear(0xFF102030u);
    {
        auto passing =
            paintedPicture(50, 50, [](int x, int) { return 0xFF00FF00u + static_cast<std::uint32_t>(x); });
        draw(*passing, 60, 70);
        kept.pictureGoing(*passing);
        asCalled.pictureGoing(*passing);
    }
    draw(*ball, 80, 80);
    present();
    EXPECT_EQ(pixelAt(*kept.frame(), 61, 71), 0xFF00FF01u);
    EXPECT_EQ(pixelsOf(kept), pixelsOf(asCalled));
}

TEST_F(FramePainting, AFrameShownOnlyElsewhereIsPaintedAgainBeforeAFrameOverIt) {
    clear(0xFF102030u);
    draw(*background, 0, 0);
    present();
    // The next frame is shown straight from its calls: the frame still holds the one before.
    kept.clear(0xFF405060u, nullptr);
    kept.draw(*tile, SDL_Rect{0, 0, 40, 30}, SDL_FPoint{10, 10}, 0xFFFFFFFFu, true);
    kept.finishFrame(true);
    EXPECT_FALSE(kept.holdsShownFrame());
    asCalled.clear(0xFF405060u, nullptr);
    asCalled.draw(*tile, SDL_Rect{0, 0, 40, 30}, SDL_FPoint{10, 10}, 0xFFFFFFFFu, true);
    asCalled.paintWhole();
    asCalled.finishFrame();
    // A frame without a clear draws over that one, which must be there first.
    draw(*ball, 20, 20);
    present();
    EXPECT_TRUE(kept.holdsShownFrame());
    EXPECT_EQ(pixelsOf(kept), pixelsOf(asCalled));
}

TEST(FramePainter, PaintsOnlyTheParts) {
    FramePainter painter;
    ASSERT_TRUE(painter.allocate(frameWidth, frameHeight));
    painter.clear(0xFF102030u, nullptr);
    painter.paintWhole();
    painter.finishFrame();
    const SDL_Rect part{30, 40, 50, 60};
    painter.clear(0xFFA0B0C0u, nullptr);
    painter.paintParts({part});
    for (int y = 0; y < frameHeight; y += 7) {
        for (int x = 0; x < frameWidth; x += 3) {
            const bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
            EXPECT_EQ(pixelAt(*painter.frame(), x, y), inside ? 0xFFA0B0C0u : 0xFF102030u) << x << ", " << y;
        }
    }
}

TEST(FramePainter, KeepsTheShownFrameWhileTheNextIsPaintedOnlyWhenAsked) {
    for (const bool keep : {true, false}) {
        FramePainter painter([&] { return keep; });
        ASSERT_TRUE(painter.allocate(8, 8));
        painter.clear(0xFFFF0000u, nullptr);
        painter.paintWhole();
        painter.finishFrame();
        painter.shown();
        const std::shared_ptr<const FramePixels> shown = painter.pixels();
        const SDL_Rect part{0, 0, 2, 2};
        painter.clear(0xFF0000FFu, &part);
        painter.paintWhole();
        EXPECT_EQ(shown->front(), keep ? 0xFFFF0000u : 0xFF0000FFu) << "keep " << keep;
        EXPECT_EQ(painter.pixels()->front(), 0xFF0000FFu) << "keep " << keep;
        // Carried over: the part not painted again is the shown frame's.
        EXPECT_EQ(painter.pixels()->back(), 0xFFFF0000u) << "keep " << keep;
    }
}

}  // namespace
