/*
 * Checks how texture managers hand out ids, using fake graphics that need no device. A path gets
 * the next id of its manager, counted from 0, and keeps it when loaded again; unknown paths and
 * failed loads give -1. The GUI and world managers count separately, so an id means something only
 * together with its manager.
 */
#include <gtest/gtest.h>

#include "core/Game.h"
#include "support/FakeGraphics.h"

namespace {
struct TextureRegistry : ::testing::Test {
    // Declared before the graphics, which are constructed from it and destroyed first.
    Game game;
    FakeGraphics graphics{game};
};
}  // namespace

TEST_F(TextureRegistry, IdsFollowRegistrationOrderAndRepeatLoadsKeepTheirId) {
    TextureManager& world = graphics.worldTextureManager();
    EXPECT_EQ(world.loadTexture(L"textures/world/tiles/snow.bmp"), 0);
    EXPECT_EQ(world.loadTexture(L"textures/world/tiles/ice.bmp"), 1);
    EXPECT_EQ(world.loadTexture(L"textures/world/tiles/snow.bmp"), 0);
    EXPECT_EQ(world.getTexturePaths().size(), 2u);
}

TEST_F(TextureRegistry, ManagersCountIndependently) {
    EXPECT_EQ(graphics.guiTextureManager().loadTexture(L"a.bmp"), 0);
    EXPECT_EQ(graphics.worldTextureManager().loadTexture(L"b.bmp"), 0);
    // The path is known to the world manager only, so the GUI manager does not find it.
    EXPECT_EQ(graphics.guiTextureManager().getTextureId(L"b.bmp"), -1);
}

TEST_F(TextureRegistry, LookUpIsExactAndCaseSensitive) {
    TextureManager& gui = graphics.guiTextureManager();
    EXPECT_EQ(gui.getTextureId(L"textures/gui/buttons/quit.bmp"), -1);  // nothing registered yet
    gui.loadTexture(L"textures/gui/buttons/quit.bmp");
    EXPECT_EQ(gui.getTextureId(L"textures/gui/buttons/quit.bmp"), 0);
    // Paths are compared as plain text: a capital letter, backslashes or a trailing space each
    // make another path.
    for (const wchar_t* other : {L"textures/gui/buttons/Quit.bmp", L"textures\\gui\\buttons\\quit.bmp",
                                 L"textures/gui/buttons/quit.bmp ", L""}) {
        EXPECT_EQ(gui.getTextureId(other), -1) << "path: " << testing::PrintToString(std::wstring(other));
    }
}

TEST_F(TextureRegistry, AFailedLoadRegistersNothing) {
    // The failure has to be arranged before the load that should meet it.
    graphics.guiTextures().failingPaths.insert(L"missing.bmp");
    EXPECT_EQ(graphics.guiTextureManager().loadTexture(L"missing.bmp"), -1);
    EXPECT_TRUE(graphics.guiTextureManager().getTexturePaths().empty());
    // The failed load used up no id, so the first picture that loads still gets 0.
    EXPECT_EQ(graphics.guiTextureManager().loadTexture(L"present.bmp"), 0);
}
