/*
 * Runs whole passes of the main loop with real graphics on the headless device and fakes for the
 * system, input and timer, then checks the main menu in the presented frame. The pictures are made
 * up for the test: each has a solid colour that tells what was drawn where, and a corner in the
 * key colour that shows whether transparency works. The second test sends the game through a lost
 * device and requires the same frame afterwards.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/StartUp.h"
#include "core/Game.h"
#include "platform/DirectXGraphics.h"
#include "support/FakeServices.h"
#include "support/HeadlessPictures.h"

using headless::argb;

namespace {

// Opaque (96, 128, 224), since 0x60 = 96, 0x80 = 128 and 0xE0 = 224.
constexpr std::uint32_t keyColour = 0xFF6080E0;

// The top edge and colour expected for one button. The left edge is 412 for all of them, which
// centres a width of 200 on the 1024-pixel screen.
struct Button {
    const char* picture;
    int y;
    std::uint32_t colour;
};
const Button mainMenuButtons[] = {{"start_game", 300, argb(200, 30, 30)},
                                  {"controls", 400, argb(30, 200, 30)},
                                  {"help", 500, argb(30, 30, 200)},
                                  {"about", 600, argb(200, 200, 30)},
                                  {"exit_game", 700, argb(30, 200, 200)}};

// Every GUI picture the menus read, each a solid colour with a 4 x 4 corner of the key colour.
void writeGuiPictures(const std::filesystem::path& root) {
    const auto gui = root / "textures" / "gui";
    for (const char* folder : {"buttons", "overlays", "cursor"})
        std::filesystem::create_directories(gui / folder);
    auto picture = [](const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
        headless::writeBmp(path, width, height,
                           [=](int x, int y) { return x < 4 && y < 4 ? keyColour : colour; });
    };
    for (const char* name :
         {"new_game", "resume_game", "quit", "start_game", "controls", "help", "about", "exit_game"}) {
        // Buttons that are not on the main menu stay dull grey, so one drawn there by mistake
        // would fail the colour check.
        std::uint32_t colour = argb(90, 90, 90);
        for (const Button& button : mainMenuButtons) {
            if (std::string(name) == button.picture) colour = button.colour;
        }
        picture(gui / "buttons" / (std::string(name) + ".bmp"), 200, 100, colour);
        // The _mo pictures are white, unlike any main menu button, so a button drawn from the
        // wrong picture is noticed.
        picture(gui / "buttons" / (std::string(name) + "_mo.bmp"), 200, 100, argb(255, 255, 255));
    }
    for (const char* name : {"Kivarro_Splash", "Ingame_Menu", "Controls", "Help", "About"}) {
        picture(gui / "overlays" / (std::string(name) + ".bmp"), 1024, 768, argb(250, 180, 20));
    }
    picture(gui / "cursor" / "sword_cursor.bmp", 32, 32, argb(255, 255, 255));
    picture(gui / "cursor" / "red_sword_cursor.bmp", 32, 32, argb(255, 0, 0));
}

class MainMenuFrame : public ::testing::Test {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
        scratch = std::make_unique<headless::ScratchFolder>("main-menu");
        writeGuiPictures(scratch->path());
        game = std::make_unique<Game>();

        // Start-up's order: the graphics come up before the game is put together on them.
        auto graphics = std::make_unique<DirectXGraphics>(*game);
        graphics->initGraphics();
        graphics->startUp(nullptr, false);
        graphics->makeFont(20);
        auto input = std::make_unique<FakeInput>(calls);
        // The pointer rests left of the buttons, which span columns 412 to 611, so it neither
        // selects nor covers one.
        input->pointerX = 100;
        input->pointerY = 600;
        assembleGame(*game,
                     GameServices{std::make_unique<FakeOS>(calls), std::move(graphics), std::move(input),
                                  std::make_unique<FakeTimer>(calls), nullptr, nullptr});
    }
    void TearDown() override {
        // The game owns the graphics service, so the device objects are released before the game
        // is destroyed.
        game->graphics->releaseAll();
        game.reset();
        scratch.reset();
        compat::testing::resetAll();
    }

    static void expectSplashOverGrey(std::uint32_t pixel) {
        // The splash at alpha 200 over the clear grey 96, within the rounding of SDL's blender.
        EXPECT_NEAR(headless::red(pixel), 96 + (250 - 96) * 200 / 255.0, 2);
        // With the splash colour (250, 180, 20) the expected pixel is about (216.8, 161.9, 36.4).
        EXPECT_NEAR(headless::green(pixel), 96 + (180 - 96) * 200 / 255.0, 2);
        EXPECT_NEAR(headless::blue(pixel), 96 - (96 - 20) * 200 / 255.0, 2);
    }

    CallLog calls;
    std::unique_ptr<headless::ScratchFolder> scratch;
    std::unique_ptr<Game> game;
};

}  // namespace

TEST_F(MainMenuFrame, FirstPassDrawsSplashButtonsCursorAndScore) {
    game->runPass();
    ASSERT_EQ(compat::testing::presentedFrameCount(), 1u);
    auto pixel = compat::testing::presentedPixel;

    expectSplashOverGrey(pixel(50, 400));
    EXPECT_EQ(pixel(1, 1), 0xFF606060u);  // the splash's see-through corner shows the grey only
    for (const Button& button : mainMenuButtons) {
        SCOPED_TRACE(button.picture);
        EXPECT_EQ(pixel(412 + 100, button.y + 50), button.colour);
        // The last button starts at row 700 and is 100 high, so 32 of its rows fall below the
        // screen. Its check moves up to 700 + 99 - 32 = 767, the last visible row.
        EXPECT_EQ(pixel(412 + 199, button.y + 99 - (button.y == 700 ? 32 : 0)), button.colour);
        expectSplashOverGrey(pixel(412 + 1, button.y + 1));  // see-through corner over the splash
    }
    // The cursor is drawn with its corner at the pointer, (100, 600). White shows that it is the
    // plain sword and not the red one.
    EXPECT_EQ(pixel(110, 610), argb(255, 255, 255));
    // One pixel inside the cursor's see-through corner the splash must show.
    expectSplashOverGrey(pixel(101, 601));

    bool scoreInk = false;
    for (int y = 0; y < 60; ++y) {
        // The scan starts 50 columns left of the text's place, so ink that begins too early is
        // caught as well.
        for (int x = 700; x < 1024; ++x) {
            if (pixel(x, y) != argb(200, 100, 200)) continue;
            scoreInk = true;
            EXPECT_GE(x, 750);
            EXPECT_GE(y, 20);
        }
    }
    EXPECT_TRUE(scoreInk);
    EXPECT_EQ(headless::readFile(scratch->path() / "DebugOutput.txt"),
              "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
}

// Through the main loop: the pass of the reset draws nothing, and its queue does not reach the next frame.
TEST_F(MainMenuFrame, AfterARefusedResetTheNextFrameEqualsTheOneBeforeTheLoss) {
    game->runPass();
    // A copy of the pixels, which the later frames leave alone.
    const auto beforeLoss = compat::testing::presentedFramePixels();
    compat::testing::injectDeviceState(compat::testing::DeviceState::NotReset);
    game->runPass();
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
    // If the queue of the pass without a frame were still there, the splash would be blended twice
    // and come out brighter, about 243 in red instead of 217.
    game->runPass();
    EXPECT_EQ(compat::testing::presentedFrameCount(), 2u);
    EXPECT_EQ(compat::testing::presentedFramePixels(), beforeLoss);
    // The adjacent literals join without a line break, so the second start's SUCCEEDED follows
    // directly on "images".
    EXPECT_EQ(headless::readFile(scratch->path() / "DebugOutput.txt"),
              "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED\ngraphicsDevice->Reset: FAILED - Reloading GPU images"
              "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
}
