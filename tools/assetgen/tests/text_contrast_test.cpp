// The game's own lines (the best score, the game over's score lines, the options and the controls) are
// written in near-white over these pictures: behind every line the picture, as the game draws it, leaves a
// contrast of at least 4.5 : 1 (relative luminance as the web's accessibility guidelines define it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "picture_file.h"

namespace {

const std::filesystem::path kGameDir = ASSETGEN_GAME_DIR;

constexpr Rgb kLineColour{244, 240, 255};  // the game's colour for these lines (WRTextGenerator)

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Rgb c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A screen's picture is drawn at alpha 200 over the frame's grey clear (96, 96, 96); a button at 255.
Rgb drawn(Rgb picture, int alpha) {
    auto mix = [alpha](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround((c * alpha + 96.0 * (255 - alpha)) / 255.0));
    };
    return {mix(picture.r), mix(picture.g), mix(picture.b)};
}

TEST(TextContrast, EveryLineOfOursReadsAgainstWhatIsBehindIt) {
    const struct {
        const char* what;
        const char* picture;
        int alpha;
        int x0, y0, x1, y1;  // the line's box: its longest text, 24 pixels high
    } lines[] = {
        {"best score on the main menu", "textures/gui/overlays/Kivarro_Splash.bmp", 200, 413, 172, 611, 196},
        {"score and best at the game over", "textures/gui/overlays/Game_Over.bmp", 200, 358, 392, 666, 416},
        {"place in the ten best", "textures/gui/overlays/Game_Over.bmp", 200, 358, 424, 666, 448},
        {"the options' word", "textures/gui/overlays/Options.bmp", 200, 237, 680, 787, 704},
        {"the controls' rows", "textures/gui/overlays/Controls.bmp", 200, 262, 136, 904, 692},
        // An options line's text from x 24 of its plate, lit or not.
        {"an options line", "textures/gui/buttons/option_line.bmp", 255, 24, 13, 540, 37},
        {"the marked options line", "textures/gui/buttons/option_line_mo.bmp", 255, 24, 13, 540, 37},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.what);
        const BmpPicture picture = readBmp(kGameDir / line.picture);
        ASSERT_EQ(picture.error, "");
        double worst = 100;
        for (int y = line.y0; y < line.y1; ++y)
            for (int x = line.x0; x < line.x1; ++x)
                worst = std::min(worst, contrast(drawn(picture.at(x, y), line.alpha), kLineColour));
        EXPECT_GE(worst, 4.5);
        std::printf("%s: at least %.1f : 1\n", line.what, worst);
    }
}

}  // namespace
