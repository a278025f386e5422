// A part of a frame scaled into the window lands on exactly the window pixels the whole frame scaled puts
// it on: what changed can be copied alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "drawing/nearest_scale.h"
#include "picture_bmp.h"

namespace {

using compat::detail::NearestScale;
using compat::detail::SurfacePtr;

SurfacePtr surface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

std::uint32_t& at(SDL_Surface& pixels, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels.pixels) +
                                            std::ptrdiff_t{y} * pixels.pitch)[x];
}

// Every pixel its own value, so a pixel taken from the wrong place shows.
void number(SDL_Surface& frame, std::uint32_t salt) {
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) at(frame, x, y) = salt ^ static_cast<std::uint32_t>(y * 4099 + x);
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const unsigned char*>(a.pixels) + std::ptrdiff_t{y} * a.pitch,
                        static_cast<const unsigned char*>(b.pixels) + std::ptrdiff_t{y} * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

struct Scaling {
    int frameWidth, frameHeight;
    SDL_Rect area;  // in a window of windowWidth x windowHeight
    int windowWidth, windowHeight;
};

const Scaling scalings[] = {
    {1024, 768, {77, 0, 746, 560}, 900, 560},       // the window test's window, smaller
    {1024, 768, {0, 0, 1024, 768}, 1024, 768},      // unscaled
    {320, 240, {0, 30, 1000, 750}, 1000, 810},      // larger
    {7, 5, {3, 1, 13, 11}, 19, 13},                 // odd sizes both ways
    {1024, 768, {-40, -30, 1100, 825}, 1024, 768},  // an area larger than the window
};

TEST(NearestScale, PartsOfAFrameLandWhereTheWholeFrameScaledPutsThem) {
    std::mt19937 random(7);
    for (const Scaling& s : scalings) {
        const NearestScale scale(s.frameWidth, s.frameHeight, s.area);
        SurfacePtr before = surface(s.frameWidth, s.frameHeight),
                   after = surface(s.frameWidth, s.frameHeight);
        number(*before, 0x11000000u);
        SurfacePtr window = surface(s.windowWidth, s.windowHeight),
                   expected = surface(s.windowWidth, s.windowHeight);
        SDL_FillRect(window.get(), nullptr, 0);
        SDL_FillRect(expected.get(), nullptr, 0);
        const SDL_Rect whole{0, 0, s.frameWidth, s.frameHeight};
        scale.copy(*before, *window, whole);
        // Parts changed one after another, each copied alone, against the whole frame scaled each time.
        std::memcpy(after->pixels, before->pixels, static_cast<std::size_t>(before->pitch) * before->h);
        for (int round = 0; round < 20; ++round) {
            SDL_Rect part{static_cast<int>(random() % static_cast<unsigned>(s.frameWidth)),
                          static_cast<int>(random() % static_cast<unsigned>(s.frameHeight)), 0, 0};
            part.w = 1 + static_cast<int>(random() % static_cast<unsigned>(s.frameWidth - part.x));
            part.h = 1 + static_cast<int>(random() % static_cast<unsigned>(s.frameHeight - part.y));
            for (int y = part.y; y < part.y + part.h; ++y)
                for (int x = part.x; x < part.x + part.w; ++x) at(*after, x, y) = 0x22000000u ^ random();
            const SDL_Rect written = scale.copy(*after, *window, part);
            scale.copy(*after, *expected, whole);
            ASSERT_TRUE(samePixels(*window, *expected)) << s.frameWidth << "x" << s.frameHeight << " onto "
                                                        << s.area.w << "x" << s.area.h << ", round " << round;
            // Nothing outside the window, nothing the part does not reach.
            EXPECT_GE(written.x, 0);
            EXPECT_GE(written.y, 0);
            EXPECT_LE(written.x + written.w, s.windowWidth);
            EXPECT_LE(written.y + written.h, s.windowHeight);
            const SDL_Rect reached = scale.windowArea(part, s.windowWidth, s.windowHeight);
            EXPECT_TRUE(SDL_RectEquals(&reached, &written) == SDL_TRUE);
        }
    }
}

// The whole frame is written past the cache, four pixels at a time from a 16-byte boundary: window rows that
// start anywhere, of any length, get the pixels the part-by-part copy gives, and nothing beside them.
TEST(NearestScale, TheWholeFrameStreamedIsTheFrameCopied) {
    for (const Scaling& s : scalings) {
        for (const int shift : {0, 1, 2, 3}) {
            SDL_Rect area = s.area;
            area.x += shift;
            const NearestScale scale(s.frameWidth, s.frameHeight, area);
            SurfacePtr frame = surface(s.frameWidth, s.frameHeight);
            number(*frame, 0x33000000u);
            SurfacePtr streamed = surface(s.windowWidth + 3, s.windowHeight),
                       copied = surface(s.windowWidth + 3, s.windowHeight);
            SDL_FillRect(streamed.get(), nullptr, 0x44444444u);
            SDL_FillRect(copied.get(), nullptr, 0x44444444u);
            const SDL_Rect whole{0, 0, s.frameWidth, s.frameHeight};
            const SDL_Rect wrote = scale.copyWhole(*frame, *streamed);
            const SDL_Rect expected = scale.copy(*frame, *copied, whole);
            EXPECT_TRUE(SDL_RectEquals(&wrote, &expected) == SDL_TRUE);
            EXPECT_TRUE(samePixels(*streamed, *copied)) << s.frameWidth << "x" << s.frameHeight << " onto "
                                                        << area.w << "x" << area.h << " at " << area.x;
        }
    }
}

// The window pixels of a part are those whose frame pixel lies in it, clipped to the window, for parts inside
// the frame, across its edges, outside it and empty.
TEST(NearestScale, APartReachesTheWindowPixelsWhoseFramePixelsLieInIt) {
    std::mt19937 random(11);
    for (const Scaling& s : scalings) {
        const NearestScale scale(s.frameWidth, s.frameHeight, s.area);
        // The window pixels [first, end) of `area`'s columns or rows whose frame pixel lies in [from, from +
        // length), and in the window.
        const auto span = [](const int* table, int count, int from, int length, int at, int window) {
            int first = count, end = 0;
            for (int i = 0; i < count; ++i)
                if (table[i] >= from && table[i] < from + length && at + i >= 0 && at + i < window) {
                    first = std::min(first, i);
                    end = i + 1;
                }
            return std::pair{first, end};
        };
        for (int round = 0; round < 300; ++round) {
            const auto any = [&](int size) {
                return static_cast<int>(random() % (2u * size + 2)) - size / 2 - 1;
            };
            const SDL_Rect part{any(s.frameWidth), any(s.frameHeight), any(s.frameWidth), any(s.frameHeight)};
            const auto [left, right] =
                span(scale.columnTable(), s.area.w, part.x, part.w, s.area.x, s.windowWidth);
            const auto [top, bottom] =
                span(scale.rowTable(), s.area.h, part.y, part.h, s.area.y, s.windowHeight);
            const SDL_Rect reached = scale.windowArea(part, s.windowWidth, s.windowHeight);
            SCOPED_TRACE(::testing::Message() << s.frameWidth << "x" << s.frameHeight << ", part " << part.x
                                              << "," << part.y << " " << part.w << "x" << part.h);
            if (right <= left || bottom <= top) {
                EXPECT_TRUE(reached.w == 0 || reached.h == 0);
                continue;
            }
            EXPECT_EQ(reached.x, s.area.x + left);
            EXPECT_EQ(reached.y, s.area.y + top);
            EXPECT_EQ(reached.w, right - left);
            EXPECT_EQ(reached.h, bottom - top);
        }
    }
}

TEST(NearestScale, TakesEachWindowPixelFromTheFramePixelUnderItsCentre) {
    const NearestScale scale(4, 2, SDL_Rect{0, 0, 6, 4});
    SurfacePtr frame = surface(4, 2), window = surface(6, 4);
    number(*frame, 0);
    scale.copy(*frame, *window, SDL_Rect{0, 0, 4, 2});
    // Window column c has its centre at (c + 0.5) * 4 / 6 in the frame.
    const int columns[] = {0, 1, 1, 2, 3, 3};
    const int rows[] = {0, 0, 1, 1};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(at(*window, x, y), at(*frame, columns[x], rows[y])) << x << "," << y;
    // The window pixels a frame column reaches, and none for a part outside the frame.
    const SDL_Rect second = scale.windowArea(SDL_Rect{1, 0, 1, 2}, 6, 4);
    EXPECT_EQ(second.x, 1);
    EXPECT_EQ(second.w, 2);
    EXPECT_EQ(scale.windowArea(SDL_Rect{4, 0, 3, 2}, 6, 4).w, 0);
}

}  // namespace
