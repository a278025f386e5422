// A window's frames drawn only where they changed and copied to the window only there: after every present
// the frame is byte for byte the headless one, and the window shows it scaled, whatever changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "d3d9_picture.h"
#include "d3d9_surface_target.h"
#include "nearest_scale.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::NearestScale;
using compat::detail::RenderTarget;
using compat::detail::SurfacePtr;
using compat::detail::SurfaceTarget;

// Sends the same calls to two targets, one bound to a window of SDL's dummy driver and one with no
// window, and compares them after a present. The fixture's clear, draw and present keep the two in
// step, so a test only describes its frames. The headless frame, scaled in one go, is the
// reference for what the window must show. The order of frames within a test matters, since a
// frame is judged on a window that still holds the one before it.
constexpr int frameWidth = 1024, frameHeight = 768;
// The largest 4 : 3 area that fits: 560 * 1024 / 768 is 746.67, cut to 746, and (900 - 746) / 2
// leaves 77 columns on either side.
const SDL_Rect area{77, 0, 746, 560};  // in a 900 x 560 window

// A picture of w x h whose pixel at x, y is paint(x, y), ARGB.
std::unique_ptr<DevicePicture> picture(int w, int h, const std::function<std::uint32_t(int, int)>& paint) {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch, since SDL may pad a row beyond w * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels->pixels) +
                                                     std::ptrdiff_t{y} * pixels->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    return std::make_unique<DevicePicture>(std::move(pixels));
}

// Walks the size of a only, so b must be at least as large, and both must have 32 bits a pixel.
// The mask picks the bits that count.
bool sameRows(const SDL_Surface& a, const SDL_Surface& b, std::uint32_t mask) {
    for (int y = 0; y < a.h; ++y) {
        const auto* left = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(a.pixels) + std::ptrdiff_t{y} * a.pitch);
        const auto* right = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(b.pixels) + std::ptrdiff_t{y} * b.pitch);
        for (int x = 0; x < a.w; ++x)
            if ((left[x] & mask) != (right[x] & mask)) return false;
    }
    return true;
}

class WindowTarget : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint must come before the video start, which is when SDL chooses its driver; with
        // "dummy" no display is needed.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("frames", 0, 0, 900, 560, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        shown = SurfaceTarget::create(window, frameWidth, frameHeight);
        headless = SurfaceTarget::create(nullptr, frameWidth, frameHeight);
        ASSERT_TRUE(shown && headless);
        background = picture(frameWidth, frameHeight, [](int x, int y) {
            // Neighbouring pixels differ, so a copy shifted by one pixel shows up: at 300, 10 red
            // is 44, green 10 and blue 310 & 255 = 54.
            return 0xFF000000u |
                   static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) & 0xFF));
        });
        button =
            picture(424, 60, [](int x, int y) { return 0xFF204060u + static_cast<std::uint32_t>(x ^ y); });
        ball = picture(64, 64, [](int x, int y) {
            const int dx = x - 32, dy = y - 32;
            // A disc in a transparent square: at y = 32, x = 3 gives 841 and is opaque, x = 2
            // gives 900 and is not.
            return dx * dx + dy * dy < 900 ? 0xFFE0E0F0u : 0x00000000u;
        });
        // Alpha climbs from 0 at the left to 198 at x = 99, so the blending differs in each
        // column.
        glow = picture(100, 40,
                       [](int x, int) { return static_cast<std::uint32_t>(x * 2) << 24 | 0x00FFC040u; });
    }
    void TearDown() override {
        shown.reset();
        headless.reset();
        // The target made for the window goes before the window does. The check is needed because
        // TearDown also runs when SetUp stopped at a failed assertion.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void clear(std::uint32_t color, const SDL_Rect* part = nullptr) {
        shown->clear(color, part);
        headless->clear(color, part);
    }
    void draw(DevicePicture& what, int x, int y, std::uint32_t color = 0xFFFFFFFFu, bool blend = true) {
        const SDL_Rect source{0, 0, what.width(), what.height()};
        const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
        shown->draw(what, source, at, color, blend);
        headless->draw(what, source, at, color, blend);
    }
    // Presents both and checks the window against the headless frame.
    void present(const char* what) {
        shown->present(&area);
        headless->present(nullptr);
        ASSERT_TRUE(sameRows(*shown->frame(), *headless->frame(), 0xFFFFFFFFu)) << what << ": the frame";
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        ASSERT_NE(screen, nullptr);
        SurfacePtr expected(
            SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, screen->format->format));
        // The window must be black outside the area, so the reference starts black and the scaled
        // frame is laid over it.
        SDL_FillRect(expected.get(), nullptr, 0);
        NearestScale(frameWidth, frameHeight, area)
            .copy(*headless->frame(), *expected, SDL_Rect{0, 0, frameWidth, frameHeight});
        // The top byte is masked out, as a window's pixel format need not carry alpha there.
        EXPECT_TRUE(sameRows(*screen, *expected, 0x00FFFFFFu)) << what << ": the window";
    }

    SDL_Window* window = nullptr;
    std::shared_ptr<SurfaceTarget> shown, headless;
    std::unique_ptr<DevicePicture> background, button, ball, glow;
};

TEST_F(WindowTarget, ShowsEveryFrameAsTheHeadlessOne) {
    const auto menu = [&](int ballX, std::uint32_t buttonColor) {
        clear(0xFF000000u);
        draw(*background, 0, 0);
        draw(*button, 300, 290, buttonColor);
        draw(*ball, ballX, 100);
    };
    menu(100, 0xFFFFFFFFu);
    present("the first frame");
    menu(100, 0xFFFFFFFFu);
    present("the same frame");
    // The ball is 64 wide, so its old columns 100 to 163 and new ones 110 to 173 overlap; the ten
    // it left must show the background again.
    menu(110, 0xFFFFFFFFu);
    present("the ball moved");
    menu(110, 0x80FFFFFFu);
    draw(*glow, 310, 300);
    present("the button faded, a glow over it");

    // A faded picture over nothing but the clear, drawn again only where the ball moves.
    for (int x : {200, 260, 1000}) {
        clear(0xFF102030u);
        draw(*background, 0, 0, 0x80FFFFFFu);
        draw(*ball, x, 300);
        present("a faded background");
    }
    const SDL_Rect part{500, 500, 200, 100};
    clear(0xFF102030u);
    draw(*background, 0, 0, 0x80FFFFFFu);
    // This clear comes after the background, so it must cover it inside the part, while the ball
    // drawn next lies wholly on the filled area.
    clear(0xFFFF0000u, &part);
    draw(*ball, 520, 510, 0xFF8080FFu);
    draw(*button, 40, 700, 0xFFFFFFFFu, false);
    present("a filled part, a tinted ball, a picture copied unblended");

    // A picture destroyed before the present it was drawn for.
    clear(0xFF102030u);
    draw(*background, 0, 0, 0x80FFFFFFu);
    {
        auto passing =
            picture(50, 50, [](int x, int) { return 0xFF00FF00u + static_cast<std::uint32_t>(x); });
        // The picture dies at the end of this block, yet its pixels must still be in the frame
        // presented below.
        draw(*passing, 600, 100);
    }
    draw(*ball, 520, 510);
    present("a picture gone before the present");
    // The same frame without the lost picture: the 50 x 50 pixels at 600, 100 must return to the
    // faded background.
    clear(0xFF102030u);
    draw(*background, 0, 0, 0x80FFFFFFu);
    draw(*ball, 520, 510);
    present("the frame after it");
}

TEST_F(WindowTarget, ShowsAllOfTheFrameAgainWhenAskedTo) {
    clear(0xFF000000u);
    draw(*background, 0, 0);
    present("the first frame");
    // Something else drew over the window (an expose, a new surface): the same frame is shown whole again.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 0, 200));
    RenderTarget::repaintWindows();
    // The frame is the one already presented, so nothing in the drawing itself calls for a copy;
    // only the request above can bring the window back, black sides included.
    clear(0xFF000000u);
    draw(*background, 0, 0);
    present("the same frame after a repaint was asked for");
}

}  // namespace
