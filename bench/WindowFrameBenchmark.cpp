// A frame of the level scrolling, drawn for a window by the software path: its calls kept, drawn at the
// present and shown in the window's surface (SDL's dummy video driver: plain memory, no X server), the frame
// scaled to a window of another size or not. The per-frame cost of drawing and showing, without X's. With
// SDL_VIDEODRIVER=x11 SDL_FRAMEBUFFER_ACCELERATION=0 and DISPLAY set (SDL lets its variables outrank the hint
// set here) it is the same frame in a real window's surface on that X server, as the game on a software
// rasteriser shows it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "d3d9_picture.h"
#include "drawing/software_target.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::DevicePicture;
using compat::detail::paintedPicture;
using compat::detail::SoftwareTarget;

// Like the level: a sky of opaque 128 x 128 tiles, a floor row of see-through 64 x 64 tiles among empty
// ones, a runner and a line of text.
void ScrollingFrame(benchmark::State& state) {
    const int windowWidth = static_cast<int>(state.range(0));
    const int windowHeight = static_cast<int>(state.range(1));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, windowWidth, windowHeight, 0);
    auto target = SoftwareTarget::create(window, 1024, 768);
    const int areaWidth = windowHeight * 4 / 3;
    const SDL_Rect area{(windowWidth - areaWidth) / 2, 0, areaWidth, windowHeight};
    auto sky = paintedPicture(
        128, 128, [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y); });
    auto sky2 = paintedPicture(
        128, 128, [](int x, int y) { return 0xFF100000u | static_cast<std::uint32_t>(y << 8 | x); });
    auto floor = paintedPicture(
        64, 64, [](int x, int y) { return y > 20 ? 0xFFE0E0F0u + static_cast<std::uint32_t>(x) : 0u; });
    auto empty = paintedPicture(64, 64, [](int, int) { return 0u; });
    auto runner = paintedPicture(32, 32, [](int x, int y) { return (x + y) % 3 ? 0xFF402010u : 0u; });
    auto text = paintedPicture(
        80, 20, [](int x, int) { return static_cast<std::uint32_t>(x * 3) << 24 | 0xFFFFFFu; });
    const auto draw = [&](DevicePicture& what, int x, int y) {
        target->draw(what, SDL_Rect{0, 0, what.width(), what.height()},
                     SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, 0xFFFFFFFFu, true);
    };
    int scroll = 0;
    for (auto _ : state) {
        scroll = (scroll + 3) % 128;
        target->clear(0xFF000000u, nullptr);
        for (int y = 0; y < 768; y += 128)
            for (int x = -scroll; x < 1024; x += 128) draw((x / 128 + y / 128) % 3 ? *sky : *sky2, x, y);
        for (int y = 0; y < 768; y += 64)
            for (int x = -(scroll % 64); x < 1024; x += 64) draw(y >= 640 ? *floor : *empty, x, y);
        draw(*runner, 200, 650);
        draw(*text, 750, 20);
        target->present(&area);
    }
    target.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(ScrollingFrame)->Args({900, 560})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
