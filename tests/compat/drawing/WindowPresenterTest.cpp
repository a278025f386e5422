// The window presenter alone, over a painter, in a window of SDL's dummy video driver (plain memory): it
// shows the frame scaled with black around it, then only what changed, the whole frame again when asked,
// and a frame that changes whole straight from its calls, leaving the painter to catch up.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "d3d9_picture.h"
#include "drawing/frame_painter.h"
#include "drawing/nearest_scale.h"
#include "drawing/window_presenter.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::FramePainter;
using compat::detail::NearestScale;
using compat::detail::paintedPicture;
using compat::detail::SurfacePtr;
using compat::detail::WindowPresenter;

constexpr int frameWidth = 320, frameHeight = 240;
constexpr int windowWidth = 500, windowHeight = 300;
const SDL_Rect area{50, 0, 400, 300};  // 4 : 3, bars left and right
constexpr std::uint32_t magenta = 0x00FF00FFu;

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] & 0x00FFFFFFu;
}

class WindowPresenting : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("frames", 0, 0, windowWidth, windowHeight, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        presenter = std::make_unique<WindowPresenter>(window);
        ASSERT_TRUE(painter.allocate(frameWidth, frameHeight));
        ASSERT_TRUE(reference.allocate(frameWidth, frameHeight));
        background = paintedPicture(frameWidth, frameHeight, [](int x, int y) {
            return 0xFF000000u | static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40);
        });
        ball = paintedPicture(24, 24, [](int x, int y) {
            const int dx = x - 12, dy = y - 12;
            return dx * dx + dy * dy < 120 ? 0xFFE0E0F0u : 0x00000000u;
        });
    }
    void TearDown() override {
        presenter.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A frame of the background, scrolled, with the ball over it; `reference` paints it whole.
    void frame(int scroll, int ballX) {
        for (FramePainter* each : {&painter, &reference}) {
            each->clear(0xFF000000u, nullptr);
            each->draw(*background, SDL_Rect{0, 0, frameWidth, frameHeight},
                       SDL_FPoint{static_cast<float>(-scroll), 0}, 0xFFFFFFFFu, true);
            each->draw(*ball, SDL_Rect{0, 0, 24, 24}, SDL_FPoint{static_cast<float>(ballX), 100}, 0xFFFFFFFFu,
                       true);
        }
        reference.paintWhole();
        reference.finishFrame();
    }
    SDL_Surface& screen() { return *SDL_GetWindowSurface(window); }
    // The window as the reference frame scaled into `at` would leave it, black around.
    SurfacePtr expectedWindow(const SDL_Rect& at) {
        SurfacePtr expected(
            SDL_CreateRGBSurfaceWithFormat(0, windowWidth, windowHeight, 32, screen().format->format));
        SDL_FillRect(expected.get(), nullptr, 0);
        NearestScale(frameWidth, frameHeight, at)
            .copy(*reference.frame(), *expected, SDL_Rect{0, 0, frameWidth, frameHeight});
        return expected;
    }
    // The window pixels that differ from the expected ones.
    int wrongPixels(const SDL_Rect& at = area) {
        const SurfacePtr expected = expectedWindow(at);
        int wrong = 0;
        for (int y = 0; y < windowHeight; ++y)
            for (int x = 0; x < windowWidth; ++x)
                wrong += pixelAt(screen(), x, y) != pixelAt(*expected, x, y);
        return wrong;
    }
    // Something else wrote into the window's corner, inside the frame's area.
    void scribble() {
        const SDL_Rect corner{60, 250, 20, 20};
        SDL_FillRect(&screen(), &corner, magenta);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<WindowPresenter> presenter;
    FramePainter painter, reference;
    std::unique_ptr<DevicePicture> background, ball;
};

TEST_F(WindowPresenting, ShowsTheFrameScaledWithBlackAround) {
    SDL_FillRect(&screen(), nullptr, magenta);
    frame(0, 40);
    presenter->present(painter, &area);
    EXPECT_EQ(wrongPixels(), 0);
    EXPECT_EQ(pixelAt(screen(), 10, 10), 0u);
    EXPECT_EQ(pixelAt(screen(), windowWidth - 1, windowHeight - 1), 0u);
}

// Whatever the window held before, every bar is black: on the right and at the bottom as well as on the
// left and at the top.
TEST_F(WindowPresenting, EveryBarIsBlackOverAWindowThatWasNot) {
    const SDL_Rect areas[] = {
        {0, 0, 360, 270},     // bars on the right and at the bottom
        {140, 30, 360, 270},  // on the left and at the top
        {70, 15, 360, 270},   // all round
        {100, 0, 400, 300},   // on the left, the right one as wide
    };
    for (const SDL_Rect& at : areas) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y << " " << at.w << "x" << at.h);
        SDL_FillRect(&screen(), nullptr, magenta);
        presenter->showWholeNext();
        frame(0, 40);
        presenter->present(painter, &at);
        EXPECT_EQ(wrongPixels(at), 0);
    }
}

TEST_F(WindowPresenting, ShowsOnlyWhatChangedUntilAskedForAllOfIt) {
    frame(0, 40);
    presenter->present(painter, &area);
    scribble();
    // The ball moves, far from the corner: only around it is the window written.
    frame(0, 200);
    presenter->present(painter, &area);
    EXPECT_EQ(pixelAt(screen(), 65, 255), magenta);
    EXPECT_EQ(wrongPixels(), 20 * 20);
    // A repaint of every window asked for (an expose): the same frame is shown whole.
    WindowPresenter::repaintAll();
    frame(0, 200);
    presenter->present(painter, &area);
    EXPECT_EQ(wrongPixels(), 0);
    // And so after the frame was made again.
    scribble();
    presenter->showWholeNext();
    frame(0, 200);
    presenter->present(painter, &area);
    EXPECT_EQ(wrongPixels(), 0);
}

TEST_F(WindowPresenting, DrawsAFrameThatChangesWholeStraightIntoTheWindow) {
    frame(0, 40);
    presenter->present(painter, &area);
    for (int scroll : {3, 11}) {
        frame(scroll, 40 + scroll);
        presenter->present(painter, &area);
        EXPECT_EQ(wrongPixels(), 0) << "scrolled by " << scroll;
        EXPECT_FALSE(painter.holdsShownFrame()) << "scrolled by " << scroll;
    }
    // A frame drawn over the last one: the painter paints that one again first.
    for (FramePainter* each : {&painter, &reference}) {
        each->draw(*ball, SDL_Rect{0, 0, 24, 24}, SDL_FPoint{250, 20}, 0xFFFFFFFFu, true);
    }
    reference.paintWhole();
    reference.finishFrame();
    presenter->present(painter, &area);
    EXPECT_TRUE(painter.holdsShownFrame());
    EXPECT_EQ(wrongPixels(), 0);
}

// The game's frame in the window test's window, the level scrolling and so drawn straight into the window:
// each window pixel is the frame pixel its column and row tables name, taken one by one, for opaque tiles,
// see-through ones and a picture with soft edges, at every scroll of a few columns.
TEST(WindowPresentingTheGame, DrawsTheLevelScrollingAsTheFrameScaledPixelByPixel) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("frames", 0, 0, 900, 560, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        const SDL_Rect at{77, 0, 746, 560};
        WindowPresenter presenter(window);
        FramePainter painter, reference;
        ASSERT_TRUE(painter.allocate(1024, 768));
        ASSERT_TRUE(reference.allocate(1024, 768));
        const auto sky = paintedPicture(128, 128, [](int x, int y) {
            return 0xFF000000u | static_cast<std::uint32_t>(x * 7 << 16 | y << 8 | (x ^ y));
        });
        const auto floor = paintedPicture(64, 64, [](int x, int y) {
            return (x + y) % 5 && y > 10 ? 0xFFE0E0F0u - static_cast<std::uint32_t>(x) : 0u;
        });
        const auto text = paintedPicture(80, 20, [](int x, int y) {
            return static_cast<std::uint32_t>(x * 3) << 24 | 0xFF00u | static_cast<std::uint32_t>(y);
        });
        const NearestScale scale(1024, 768, at);
        for (int scroll = 0; scroll < 12; ++scroll) {
            for (FramePainter* each : {&painter, &reference}) {
                each->clear(0xFF000000u, nullptr);
                const auto draw = [&](DevicePicture& what, int x, int y) {
                    each->draw(what, SDL_Rect{0, 0, what.width(), what.height()},
                               SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, 0xFFFFFFFFu, true);
                };
                for (int y = 0; y < 768; y += 128)
                    for (int x = -scroll * 5; x < 1024; x += 128) draw(*sky, x, y);
                for (int x = -scroll * 3; x < 1024; x += 64) draw(*floor, x, 700);
                draw(*text, 750 - scroll, 20);
            }
            reference.paintWhole();
            reference.finishFrame();
            presenter.present(painter, &at);
            const SDL_Surface& shown = *SDL_GetWindowSurface(window);
            const SDL_Surface& frame = *reference.frame();
            int wrong = 0;
            for (int y = 0; y < at.h; ++y)
                for (int x = 0; x < at.w; ++x)
                    wrong += pixelAt(shown, at.x + x, y) !=
                             pixelAt(frame, scale.columnTable()[x], scale.rowTable()[y]);
            EXPECT_EQ(wrong, 0) << "scrolled by " << scroll;
        }
        EXPECT_FALSE(painter.holdsShownFrame());
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
