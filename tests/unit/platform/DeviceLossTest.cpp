#include <compat/testing.h>
#include <gtest/gtest.h>
#include <mmsystem.h>
#include <windows.h>

#include "graphics/GameText.h"
#include "unit/platform/DirectXFixture.h"

using compat::testing::DeviceState;
using headless::argb;

class DeviceLoss : public DirectXGraphicsTest {
protected:
    void SetUp() override {
        DirectXGraphicsTest::SetUp();
        startUp();
        game->text->addText(L"Score: 0");
    }

    // One picture in each manager, queued as the game queues them every pass.
    void loadScene() {
        guiPicture = gui().loadTexture(solidPicture("gui.bmp", 40, 40, argb(10, 200, 30)));
        worldPicture = world().loadTexture(solidPicture("world.bmp", 40, 40, argb(200, 10, 30)));
    }
    void queueScene() {
        graphics->worldRenderList().addRenderItem(worldPicture, -5, 100, 0, 255, 40, 40);
        graphics->guiRenderList().addRenderItem(guiPicture, 20, 110, 0, 200, 40, 40);
    }

    int guiPicture = -1;
    int worldPicture = -1;
};

TEST_F(DeviceLoss, LostDeviceSleepsAHundredMillisecondsAndDrawsNothing) {
    graphics->drawFrame(*game);
    compat::testing::injectDeviceState(DeviceState::Lost);
    const DWORD before = timeGetTime();
    for (int i = 0; i < 3; ++i) graphics->drawFrame(*game);
    EXPECT_EQ(timeGetTime() - before, 300u);
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
    EXPECT_EQ(log(), "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
}

// Default-pool textures make the reset fail; the device is made anew and every picture reloaded under its id.
TEST_F(DeviceLoss, RefusedResetRecreatesTheDeviceAndTheNextFrameMatches) {
    loadScene();
    queueScene();
    graphics->drawFrame(*game);
    const auto beforeLoss = compat::testing::presentedFramePixels();
    ASSERT_EQ(compat::testing::presentedPixel(20, 110) == grey, false);

    compat::testing::injectDeviceState(DeviceState::NotReset);
    queueScene();
    graphics->drawFrame(*game);  // the frame of the reset draws nothing
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
    EXPECT_EQ(log(),
              "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED"
              "\ngraphicsDevice->Reset: FAILED - Reloading GPU images"
              "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
    EXPECT_TRUE(graphics->hasDevice());
    EXPECT_EQ(gui().getTextureId(L"gui.bmp"), guiPicture);
    EXPECT_EQ(world().getTextureId(L"world.bmp"), worldPicture);

    EXPECT_EQ(graphics->guiRenderList().size(), 0);  // the undrawn frame's queue is not drawn later
    queueScene();
    graphics->drawFrame(*game);
    EXPECT_EQ(compat::testing::presentedFrameCount(), 2u);
    EXPECT_EQ(compat::testing::presentedFramePixels(), beforeLoss);
}

// Reloading reads the files again: a picture changed on disk shows its new pixels under the same id.
TEST_F(DeviceLoss, RecreationReadsEveryPictureAgain) {
    loadScene();
    solidPicture("gui.bmp", 40, 40, argb(0, 0, 250));
    compat::testing::injectDeviceState(DeviceState::NotReset);
    graphics->drawFrame(*game);
    queueScene();
    graphics->drawFrame(*game);
    const std::uint32_t overlap =
        compat::testing::presentedPixel(30, 120);  // blue at 200 over the world's red
    EXPECT_NEAR(headless::red(overlap), 200 * 55 / 255, 2);
    EXPECT_NEAR(headless::green(overlap), 10 * 55 / 255, 2);
    EXPECT_NEAR(headless::blue(overlap), 30 * 55 / 255 + 250 * 200 / 255, 2);
}

TEST_F(DeviceLoss, ResetWithoutTexturesSucceedsSilently) {
    compat::testing::injectDeviceState(DeviceState::NotReset);
    graphics->drawFrame(*game);
    graphics->drawFrame(*game);
    EXPECT_EQ(log(), "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED");
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
}

// A re-creation that fails is tried again at every frame until a device comes: the log says so once, no
// picture is blamed for the missing device, and the pictures are drawn again once it is back.
TEST_F(DeviceLoss, AFailedRecreationIsTriedAgainEachFrameUntilTheDeviceIsBack) {
    loadScene();
    queueScene();
    graphics->drawFrame(*game);
    const auto beforeLoss = compat::testing::presentedFramePixels();
    compat::testing::failDeviceCreation(true);
    compat::testing::injectDeviceState(DeviceState::NotReset);
    graphics->drawFrame(*game);
    const std::string gone =
        "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED"
        "\ngraphicsDevice->Reset: FAILED - Reloading GPU images"
        "FAILED"
        "\nThe graphics device cannot be created; the game tries again at each frame.";
    EXPECT_EQ(log(), gone);
    EXPECT_FALSE(graphics->hasDevice());
    EXPECT_EQ(gui().getTexture(guiPicture), nullptr);
    EXPECT_EQ(gui().getTextureId(L"gui.bmp"), guiPicture);
    for (int i = 0; i < 3; ++i) graphics->drawFrame(*game);  // nothing to draw with, and no crash

    // A picture loaded meanwhile (a level built while the device is gone) keeps its id and is not called
    // unreadable: its file is fine.
    const int later = world().loadTexture(solidPicture("later.bmp", 40, 40, argb(10, 10, 200)));
    EXPECT_GE(later, 0);
    EXPECT_TRUE(world().takeUnreadablePaths().empty());
    EXPECT_EQ(log(), gone) << "said once, however many frames";

    compat::testing::failDeviceCreation(false);
    queueScene();
    graphics->drawFrame(*game);
    EXPECT_EQ(log(), gone + "\nThe graphics device was created again.");
    EXPECT_TRUE(graphics->hasDevice());
    EXPECT_NE(gui().getTexture(guiPicture), nullptr);
    EXPECT_NE(world().getTexture(later), nullptr);
    EXPECT_EQ(compat::testing::presentedFramePixels(), beforeLoss);
}
