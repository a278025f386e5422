/*
 * Injects lists of adapter modes and checks which one the graphics choose. The choice is read from
 * the back buffer after start-up, or taken from chooseDisplayMode directly where no device is
 * needed. Modes are written as width, height, refresh rate and format number. Full-screen takes
 * size and format from the chosen mode, while a window takes only the format.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include <vector>

#include "unit/platform/DirectXFixture.h"

namespace {

using compat::testing::DisplayMode;

struct ModeCase {
    const char* what;
    std::vector<DisplayMode> adapterModes;
    unsigned width;
    unsigned height;
    int format;
};

// Modes are compared in format order, not as listed. In the equal-area case 1280 x 720 and 1152 x
// 800 both have 921,600 pixels; the second wins because format 22 comes before 23. In the case
// with formats 23 and 24, the 24 mode is listed first but walked last, and so it is taken.
const ModeCase modeCases[] = {
    {"1024 x 768 in X8R8G8B8 wins over larger modes",
     {{1600, 1200, 60, 22}, {1024, 768, 60, 22}, {1280, 1024, 75, 22}},
     1024,
     768,
     22},
    {"1024 x 768 in X8R8G8B8 wins even when listed after another 1024 x 768 format",
     {{1024, 768, 60, 23}, {1024, 768, 60, 22}, {1024, 768, 60, 24}},
     1024,
     768,
     22},
    {"1024 x 768 only in 23 and 24 takes the last in list order",
     {{1024, 768, 60, 24}, {1600, 1200, 60, 22}, {1024, 768, 60, 23}},
     1024,
     768,
     24},
    {"without 1024 x 768 the largest area wins",
     {{800, 600, 60, 22}, {1600, 1200, 60, 23}, {1280, 1024, 60, 22}},
     1600,
     1200,
     23},
    {"of equal areas the first in list order wins",
     {{1280, 720, 60, 23}, {800, 600, 60, 22}, {1152, 800, 60, 22}},
     1152,
     800,
     22},
    {"one small mode", {{640, 480, 60, 23}}, 640, 480, 23},
    {"an adapter without modes falls back to the game's screen", {}, 1024, 768, 22},
};

}  // namespace

class DisplayModeTable : public DirectXGraphicsTest {};

// Full-screen, the chosen mode is the back buffer; the modes come ordered by format number, then index.
TEST_F(DisplayModeTable, FullScreenBackBufferIsTheChosenMode) {
    for (const ModeCase& c : modeCases) {
        SCOPED_TRACE(c.what);
        // Each case needs a device of its own, so the one from the case before is released before
        // new modes are injected.
        graphics->releaseAll();
        compat::testing::injectDisplayModes(c.adapterModes);
        graphics->startUp(nullptr, true);
        const D3DSURFACE_DESC backBuffer = graphics->backBufferDesc();
        EXPECT_EQ(backBuffer.Width, c.width);
        EXPECT_EQ(backBuffer.Height, c.height);
        EXPECT_EQ(static_cast<int>(backBuffer.Format), c.format);
        EXPECT_EQ(graphics->backBufferWidth(), static_cast<std::int32_t>(c.width));
        EXPECT_EQ(graphics->backBufferHeight(), static_cast<std::int32_t>(c.height));
    }
}

// In a window the back buffer is the game's 1024 x 768 screen, in the chosen mode's format.
TEST_F(DisplayModeTable, WindowedBackBufferIsTheScreenInTheChosenFormat) {
    // With no 1024 x 768 mode the larger area wins, so the format is that of the 1600 x 1200 mode,
    // and its size is ignored.
    compat::testing::injectDisplayModes({{1600, 1200, 60, 23}, {640, 480, 60, 22}});
    graphics->startUp(nullptr, false);
    const D3DSURFACE_DESC backBuffer = graphics->backBufferDesc();
    EXPECT_EQ(backBuffer.Width, 1024u);
    EXPECT_EQ(backBuffer.Height, 768u);
    EXPECT_EQ(backBuffer.Format, D3DFMT_R5G6B5);
}

TEST(DisplayModeRule, RefreshRateTakesNoPart) {
    const std::vector<D3DDISPLAYMODE> modes{{1280, 1024, 60, D3DFMT_X8R8G8B8},
                                            {1280, 1024, 85, D3DFMT_X8R8G8B8}};
    const D3DDISPLAYMODE chosen = DirectXGraphics::chooseDisplayMode(modes);
    // The areas are equal, so the first mode stays chosen although the second refreshes faster.
    EXPECT_EQ(chosen.RefreshRate, 60u);
}

// The modes are walked index by index; a million of them (a long "modes" line) must not take a million
// scans of the list.
TEST_F(DisplayModeTable, AMillionModesAreWalkedOnce) {
    std::vector<DisplayMode> modes(1'000'000, DisplayMode{800, 600, 60, 22});
    // The one preferred mode sits deep in the list, so the walk cannot stop early. Scanning from
    // the start for every index would take about 5 * 10^11 steps.
    modes[654'321] = DisplayMode{1024, 768, 60, 22};
    compat::testing::injectDisplayModes(std::move(modes));
    graphics->startUp(nullptr, true);
    const D3DSURFACE_DESC backBuffer = graphics->backBufferDesc();
    EXPECT_EQ(backBuffer.Width, 1024u);
    EXPECT_EQ(backBuffer.Height, 768u);
}
