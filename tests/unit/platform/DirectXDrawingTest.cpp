/*
 * Each test queues items in the two render lists or the text list, draws one frame through the
 * real graphics service, and reads colours back from the frame presented on the headless device.
 * SetUp has already started the device in a window and set the font, text colour and key colour,
 * so a test needs only its textures and items. Items last for one frame, because drawFrame empties
 * both render lists. Grey, the clear colour, stands for "nothing drawn here" throughout.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "graphics/GameText.h"
#include "unit/platform/DirectXFixture.h"
#include "world/GameWorld.h"

using headless::argb;

class DirectXDrawing : public DirectXGraphicsTest {
protected:
    void SetUp() override {
        // The base SetUp creates the game and the graphics pointer that startUp uses, so it has to
        // run first.
        DirectXGraphicsTest::SetUp();
        startUp();
    }

    // Blending rounds, so each colour channel may differ by the tolerance; the alpha byte is not
    // compared.
    void expectNear(std::uint32_t actual, int r, int g, int b, int tolerance = 2) {
        EXPECT_NEAR(headless::red(actual), r, tolerance);
        EXPECT_NEAR(headless::green(actual), g, tolerance);
        EXPECT_NEAR(headless::blue(actual), b, tolerance);
    }
};

TEST_F(DirectXDrawing, EmptyFrameIsClearedToGrey) {
    graphics->drawFrame(*game);
    const auto& frame = compat::testing::presentedFramePixels();
    ASSERT_EQ(compat::testing::presentedFrameWidth(), 1024);
    ASSERT_EQ(compat::testing::presentedFrameHeight(), 768);
    // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 786,432 failures
    // for one bad frame.
    for (std::uint32_t p : frame) ASSERT_EQ(p, grey);
}

// The item's alpha, clamped to 0..255, scales the texture's opacity.
TEST_F(DirectXDrawing, GuiItemAlphaIsClampedAndBlendedOverGrey) {
    const int white = gui().loadTexture(solidPicture("white.bmp", 8, 8, argb(255, 255, 255)));
    struct Case {
        int alpha;
        int expected;
    };
    // Alpha 200 gives 96 + 159 * 200 / 255 = 220 in integer arithmetic. 300 must behave as 255 and
    // show pure white, and -5 as 0 and leave the grey.
    const Case cases[] = {{255, 255}, {300, 255}, {200, 96 + (255 - 96) * 200 / 255}, {0, 96}, {-5, 96}};
    for (int i = 0; i < 5; ++i) {
        // The items are 8 pixels wide and start 20 apart, so no item blends over its neighbour.
        graphics->guiRenderList().addRenderItem(white, 10 + 20 * i, 10, 0, cases[i].alpha, 8, 8);
    }
    graphics->drawFrame(*game);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].alpha);
        const int e = cases[i].expected;
        expectNear(pixel(10 + 20 * i + 3, 13), e, e, e);
    }
    EXPECT_EQ(graphics->guiRenderList().size(), 0);
}

// Pixels of exactly the key colour are see-through; a pixel one step off in any channel is drawn.
TEST_F(DirectXDrawing, KeyColourIsSeeThroughAndItsNeighboursAreNot) {
    // startUp made (96, 128, 224) the key colour. Columns 1 to 3 each differ from it by one in a
    // single channel, which catches any tolerance in the comparison; column 4 is a plainly
    // different colour.
    const std::uint32_t columns[] = {argb(96, 128, 224), argb(97, 128, 224), argb(96, 127, 224),
                                     argb(96, 128, 225), argb(255, 0, 0)};
    headless::writeBmp(scratch->path() / "keyed.bmp", 5, 1, [&](int x, int) { return columns[x]; });
    const int keyed = gui().loadTexture(L"keyed.bmp");
    graphics->guiRenderList().addRenderItem(keyed, 40, 40, 0, 255, 5, 1);
    graphics->drawFrame(*game);

    EXPECT_EQ(pixel(40, 40), grey);
    // At alpha 255 there is nothing to blend, so the colours must match exactly.
    for (int x = 1; x < 5; ++x) EXPECT_EQ(pixel(40 + x, 40), columns[x]) << "column " << x;
}

// Later items cover earlier ones whatever their depth; an item without a texture is skipped.
TEST_F(DirectXDrawing, GuiItemsAreDrawnInOrderAndMissingTexturesSkipped) {
    const int red = gui().loadTexture(solidPicture("red.bmp", 10, 10, argb(255, 0, 0)));
    const int blue = gui().loadTexture(solidPicture("blue.bmp", 10, 10, argb(0, 0, 255)));
    graphics->guiRenderList().addRenderItem(red, 100, 100, 9, 255, 10, 10);
    // -1 is what loadTexture returns on failure, so a picture that failed to load can be queued
    // without harm. The 17 below is a positive id that was never given out, as only 0 and 1 are
    // registered here.
    graphics->guiRenderList().addRenderItem(-1, 100, 100, 0, 255, 10, 10);
    graphics->guiRenderList().addRenderItem(blue, 105, 100, 0, 255, 10, 10);
    graphics->guiRenderList().addRenderItem(17, 100, 100, 0, 255, 10, 10);
    graphics->drawFrame(*game);
    // Red covers columns 100 to 109 and blue 105 to 114. Column 102 is red alone; column 107 lies
    // in both and must show blue, the later item.
    EXPECT_EQ(pixel(102, 102), argb(255, 0, 0));
    EXPECT_EQ(pixel(107, 102), argb(0, 0, 255));
    // The log holds just the start-up lines, so skipping an item writes nothing.
    EXPECT_EQ(log(), "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
}

// A world item left of or above the viewport shows its texture from the cut on; to the right it runs off
// the screen whole.
TEST_F(DirectXDrawing, WorldItemsAreCutAtTheViewportOrigin) {
    // Column c of the picture has red 4c, row r has green 4r.
    headless::writeBmp(scratch->path() / "ramp.bmp", 64, 32,
                       [](int x, int y) { return argb(4 * x, 4 * y, 7); });
    const int ramp = world().loadTexture(L"ramp.bmp");
    // Ten columns are cut, so screen column 0 shows picture column 10 with red 4 * 10 = 40. The
    // last picture column, 63, lands on 53, and 54 is grey again.
    graphics->worldRenderList().addRenderItem(ramp, -10, 100, 0, 255, 64, 32);
    // Five rows are cut, so screen row 0 shows picture row 5 with green 4 * 5 = 20, and the last
    // row, 31, lands on 26.
    graphics->worldRenderList().addRenderItem(ramp, 200, -5, 0, 255, 64, 32);
    // Only 24 of the 64 columns fit on the screen; the last one, 1023, shows picture column 23
    // with red 4 * 23 = 92.
    graphics->worldRenderList().addRenderItem(ramp, 1000, 300, 0, 255, 64, 32);
    graphics->drawFrame(*game);

    EXPECT_EQ(pixel(0, 100), argb(40, 0, 7));
    EXPECT_EQ(pixel(53, 131), argb(252, 124, 7));
    EXPECT_EQ(pixel(54, 100), grey);

    EXPECT_EQ(pixel(200, 0), argb(0, 20, 7));
    EXPECT_EQ(pixel(263, 26), argb(252, 124, 7));
    EXPECT_EQ(pixel(200, 27), grey);

    EXPECT_EQ(pixel(1000, 300), argb(0, 0, 7));
    EXPECT_EQ(pixel(1023, 300), argb(92, 0, 7));
    EXPECT_EQ(graphics->worldRenderList().size(), 0);
}

TEST_F(DirectXDrawing, WorldItemsAreShiftedByTheViewportScreenOffset) {
    const int ramp = world().loadTexture(solidPicture("green.bmp", 16, 16, argb(0, 200, 0)));
    game->world->viewport.screenX = 30;
    game->world->viewport.screenY = 40;
    // The cut comes before the shift: 4 of the 16 columns go, and the remaining 12 fill screen
    // columns 30 to 41. Were the item only shifted, it would start at 26 and column 29 would be
    // green.
    graphics->worldRenderList().addRenderItem(ramp, -4, 0, 0, 255, 16, 16);
    graphics->drawFrame(*game);
    EXPECT_EQ(pixel(29, 40), grey);
    EXPECT_EQ(pixel(30, 40), argb(0, 200, 0));
    EXPECT_EQ(pixel(41, 55), argb(0, 200, 0));
    EXPECT_EQ(pixel(42, 40), grey);
}

// The world lies under the GUI and the text over both.
TEST_F(DirectXDrawing, WorldThenGuiThenText) {
    const int worldBlue = world().loadTexture(solidPicture("blue.bmp", 300, 60, argb(0, 0, 255)));
    // Both ids are 0, since each manager counts for itself. Looking up a GUI item in the world's
    // manager would therefore show blue and fail the test.
    const int guiGreen = gui().loadTexture(solidPicture("green.bmp", 300, 60, argb(0, 255, 0)));
    graphics->worldRenderList().addRenderItem(worldBlue, 700, 0, 0, 255, 300, 60);
    graphics->guiRenderList().addRenderItem(guiGreen, 700, 0, 0, 255, 300, 60);
    game->text->addText(L"Score: 0");
    graphics->drawFrame(*game);

    bool textSeen = false;
    for (int y = 0; y < 60; ++y) {
        for (int x = 700; x < 1000; ++x) {
            const std::uint32_t p = pixel(x, y);
            // Both pictures fill the same rectangle, so a single blue pixel means that the world
            // was drawn over the GUI or the GUI left a gap.
            ASSERT_NE(p, argb(0, 0, 255)) << x << "," << y;
            textSeen = textSeen || p == argb(200, 100, 200);
        }
    }
    EXPECT_TRUE(textSeen);
}

// "Score: 0" at (750, 20) in opaque red 200, green 100, blue 200, about 20 pixels high, nothing outside.
TEST_F(DirectXDrawing, ScoreLineIsDrawnInTheTextColourAtItsPlace) {
    game->text->addText(L"Score: 0");
    graphics->drawFrame(*game);

    // The bounds start inside out so that the first inked pixel sets all four. If nothing is
    // drawn, bottom - top stays at -769 and the height check fails.
    int top = 768, bottom = -1, left = 1024, right = -1, solid = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const std::uint32_t p = pixel(x, y);
            if (p == grey) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
            // Only pixels in the exact text colour count as solid; a pixel blended with the grey
            // still widens the bounds.
            if (p == argb(200, 100, 200)) ++solid;
        }
    }
    EXPECT_GE(left, 750);
    // Up to three pixels are allowed for the blank space a font leaves before its first glyph.
    EXPECT_LE(left, 753);
    EXPECT_GE(top, 20);
    EXPECT_LE(bottom, 40);
    EXPECT_GE(bottom - top, 10);
    EXPECT_GT(right - left, 60);  // eight characters of a bold 20-pixel face
    EXPECT_GT(solid, 100);
}

TEST_F(DirectXDrawing, TextIsClippedToItsRectangle) {
    const wchar_t* text = L"WWWWWWWW";
    // The item goes straight into the list so that it can have its own rectangle, 20 wide and 8
    // high. Eight capitals of a 20-pixel font exceed it in both directions.
    game->text->textItems.push_back(TextItem{text, 100, 100, 20, 8, 0});
    graphics->drawFrame(*game);
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (x >= 100 && x < 120 && y >= 100 && y < 108) continue;
            ASSERT_EQ(pixel(x, y), grey) << x << "," << y;
        }
    }
}

TEST_F(DirectXDrawing, SameScenesGiveIdenticalFrames) {
    const int ramp = gui().loadTexture(solidPicture("white.bmp", 50, 50, argb(250, 250, 250)));
    game->text->addText(L"Score: 1234");
    auto drawScene = [&] {
        // The picture is queued for each frame but the text was added only once, so equal frames
        // also require the text to outlast a frame. The translucent picture and the text overlap,
        // which brings blending into the comparison.
        graphics->guiRenderList().addRenderItem(ramp, 720, 10, 0, 150, 50, 50);
        graphics->drawFrame(*game);
        return compat::testing::presentedFramePixels();
    };
    // The lambda returns by value, so first is a copy that the second frame cannot overwrite.
    const auto first = drawScene();
    // The texture id and the font have to work on the new device without the test loading or
    // making them again.
    graphics->recreateDevice();
    EXPECT_EQ(drawScene(), first);
}

// The sprite batch's Begin sets linear filtering, as D3DX does; the pictures of every frame, world and GUI
// alike, are still drawn with point filtering, so a 1 : 1 picture stays sharp.
TEST_F(DirectXDrawing, PicturesAreDrawnWithPointFiltering) {
    const int tile = world().loadTexture(solidPicture("tile.bmp", 8, 8, argb(10, 20, 30)));
    const int button = gui().loadTexture(solidPicture("button.bmp", 8, 8, argb(200, 200, 200)));
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // One picture a frame, from the world and the GUI in turn.
        if (frame % 2 == 0) {
            graphics->worldRenderList().addRenderItem(tile, 4, 4, 0, 255, 8, 8);
        } else {
            graphics->guiRenderList().addRenderItem(button, 4, 4, 0, 255, 8, 8);
        }
        graphics->drawFrame(*game);
        // No text is queued, so the last draw of the frame is its one picture and the filters
        // reported are those used for it.
        const compat::testing::SamplerFilters used = compat::testing::filtersAtLastDraw();
        EXPECT_EQ(used.min, unsigned{D3DTEXF_POINT});
        EXPECT_EQ(used.mag, unsigned{D3DTEXF_POINT});
        EXPECT_EQ(used.mip, unsigned{D3DTEXF_POINT});
    }
}
