// A window's frames drawn only where they changed and copied to the window only there, or drawn straight
// into the window when they change whole: after every present the window shows the headless frame scaled,
// whatever changed, and the frame, while it holds what was shown, is byte for byte the headless one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "d3d9_picture.h"
#include "drawing/nearest_scale.h"
#include "drawing/software_target.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::NearestScale;
using compat::detail::paintedPicture;
using compat::detail::RenderTarget;
using compat::detail::SoftwareTarget;
using compat::detail::SurfacePtr;

constexpr int frameWidth = 1024, frameHeight = 768;

// A window and the part of it the frame is scaled onto.
struct WindowShape {
    const char* name;
    int width, height;
    SDL_Rect area;
};
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}
const WindowShape shapes[] = {
    {"smaller", 900, 560, {77, 0, 746, 560}},
    {"same", 1024, 768, {0, 0, 1024, 768}},
    {"larger", 1300, 1000, {0, 12, 1300, 975}},
};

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

class WindowTarget : public ::testing::TestWithParam<WindowShape> {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        area = GetParam().area;
        window = SDL_CreateWindow("frames", 0, 0, GetParam().width, GetParam().height, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        shown = SoftwareTarget::create(window, frameWidth, frameHeight);
        headless = SoftwareTarget::create(nullptr, frameWidth, frameHeight);
        ASSERT_TRUE(shown && headless);
        background = paintedPicture(frameWidth, frameHeight, [](int x, int y) {
            return 0xFF000000u |
                   static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) & 0xFF));
        });
        button = paintedPicture(424, 60,
                                [](int x, int y) { return 0xFF204060u + static_cast<std::uint32_t>(x ^ y); });
        ball = paintedPicture(64, 64, [](int x, int y) {
            const int dx = x - 32, dy = y - 32;
            return dx * dx + dy * dy < 900 ? 0xFFE0E0F0u : 0x00000000u;
        });
        glow = paintedPicture(
            100, 40, [](int x, int) { return static_cast<std::uint32_t>(x * 2) << 24 | 0x00FFC040u; });
    }
    void TearDown() override {
        shown.reset();
        headless.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void clear(std::uint32_t color, const SDL_Rect* part = nullptr) {
        shown->clear(color, part);
        headless->clear(color, part);
    }
    void draw(DevicePicture& what, int x, int y, std::uint32_t color = 0xFFFFFFFFu, bool blend = true) {
        drawPart(what, SDL_Rect{0, 0, what.width(), what.height()}, x, y, color, blend);
    }
    void drawPart(DevicePicture& what, const SDL_Rect& source, int x, int y,
                  std::uint32_t color = 0xFFFFFFFFu, bool blend = true) {
        const SDL_FPoint at{static_cast<float>(x), static_cast<float>(y)};
        shown->draw(what, source, at, color, blend);
        headless->draw(what, source, at, color, blend);
    }
    // Presents both and checks the window against the headless frame.
    void present(const char* what) {
        shown->present(&area);
        headless->present(nullptr);
        if (shown->holdsShownFrame()) {
            ASSERT_TRUE(sameRows(*shown->frame(), *headless->frame(), 0xFFFFFFFFu)) << what << ": the frame";
        }
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        ASSERT_NE(screen, nullptr);
        SurfacePtr expected(
            SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, screen->format->format));
        SDL_FillRect(expected.get(), nullptr, 0);
        NearestScale(frameWidth, frameHeight, area)
            .copy(*headless->frame(), *expected, SDL_Rect{0, 0, frameWidth, frameHeight});
        EXPECT_TRUE(sameRows(*screen, *expected, 0x00FFFFFFu)) << what << ": the window";
    }

    SDL_Rect area{};
    SDL_Window* window = nullptr;
    std::shared_ptr<SoftwareTarget> shown, headless;
    std::unique_ptr<DevicePicture> background, button, ball, glow;
};

TEST_P(WindowTarget, ShowsEveryFrameAsTheHeadlessOne) {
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
    clear(0xFFFF0000u, &part);
    draw(*ball, 520, 510, 0xFF8080FFu);
    draw(*button, 40, 700, 0xFFFFFFFFu, false);
    present("a filled part, a tinted ball, a picture copied unblended");

    // A picture destroyed before the present it was drawn for.
    clear(0xFF102030u);
    draw(*background, 0, 0, 0x80FFFFFFu);
    {
        auto passing =
            paintedPicture(50, 50, [](int x, int) { return 0xFF00FF00u + static_cast<std::uint32_t>(x); });
        draw(*passing, 600, 100);
    }
    draw(*ball, 520, 510);
    present("a picture gone before the present");
    clear(0xFF102030u);
    draw(*background, 0, 0, 0x80FFFFFFu);
    draw(*ball, 520, 510);
    present("the frame after it");
}

TEST_P(WindowTarget, ShowsAllOfTheFrameAgainWhenAskedTo) {
    clear(0xFF000000u);
    draw(*background, 0, 0);
    present("the first frame");
    // Something else drew over the window (an expose, a new surface): the same frame is shown whole again.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 0, 200));
    RenderTarget::repaintWindows();
    clear(0xFF000000u);
    draw(*background, 0, 0);
    present("the same frame after a repaint was asked for");
}

TEST_P(WindowTarget, DrawsFramesThatChangeWholeStraightIntoTheWindow) {
    auto tile = paintedPicture(
        61, 37, [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 4 << 8 | y * 6); });
    // The level scrolling by odd steps: every kind of call, each at an odd place.
    const auto level = [&](int scroll) {
        clear(0xFF304050u);
        draw(*background, -scroll, 0);
        for (int x = -scroll % 61; x < frameWidth; x += 61) draw(*tile, x, 701);
        draw(*ball, 333 + scroll / 3, 611);                            // see-through
        draw(*ball, -21 - scroll, -13);                                // see-through, over two edges
        drawPart(*ball, SDL_Rect{17, 9, 40, 51}, 1001 - scroll, 741);  // part of it, over the others
        draw(*glow, 517 - scroll, 97);                                 // translucent
        draw(*ball, 101 + scroll, 203, 0xC080FF40u);                   // tinted and faded
        draw(*button, 799 - scroll, 401, 0xFFFFFFFFu, false);          // not blended
        const SDL_Rect part{scroll + 5, 300, 77, 33};
        clear(0xFFFF0000u, &part);
    };
    for (int scroll : {0, 7, 19, 40}) {
        level(scroll);
        present("the level scrolled");
    }
    EXPECT_FALSE(shown->holdsShownFrame()) << "a frame that changed whole was drawn into the frame";

    // A faded picture over nothing but the clear, its blend made once, the frame changing whole.
    for (std::uint32_t fade : {0x60FFFFFFu, 0x90FFFFFFu}) {
        clear(0xFF102030u);
        draw(*background, 0, 0, fade);
        draw(*ball, 520, 510);
        present("a faded background");
    }

    // After a frame drawn only into the window: a part changed, then a frame drawn without a clear over
    // the last one.
    level(40);
    present("the level still");
    level(40);
    draw(*ball, 900, 50);
    present("a ball more");
    draw(*ball, 10, 10);
    present("a ball drawn over the last frame");

    // A picture of the frame shown only in the window destroyed, then a frame drawn over that one.
    {
        auto passing =
            paintedPicture(50, 50, [](int x, int) { return 0xFF00FF00u + static_cast<std::uint32_t>(x); });
        for (int scroll : {3, 60}) {
            level(scroll);
            draw(*passing, 600 + scroll, 100);
            present("a passing picture");
        }
    }
    draw(*ball, 700, 10);
    present("a frame over the one whose picture is gone");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTarget, ::testing::ValuesIn(shapes),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return info.param.name; });

}  // namespace
