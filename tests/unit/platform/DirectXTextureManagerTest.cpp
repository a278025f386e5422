/*
 * Covers the registry that maps picture paths to ids: how ids are given out, kept over a repeated
 * load or a reload, and started again by clearing. Pictures are written to the scratch folder and
 * loaded by bare name. Where the picture itself matters, it is drawn in a frame and read back,
 * since an id alone does not show which pixels it holds.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "unit/platform/DirectXFixture.h"

using headless::argb;

class DirectXTextures : public DirectXGraphicsTest {
protected:
    void SetUp() override {
        DirectXGraphicsTest::SetUp();
        startUp();
    }

    // Queues the texture as a 4 x 4 item at the screen's origin and samples inside it. Each call
    // presents a new frame.
    std::uint32_t drawnPixel(int id) {
        graphics->guiRenderList().addRenderItem(id, 0, 0, 0, 255, 4, 4);
        graphics->drawFrame(*game);
        return pixel(1, 1);
    }
};

TEST_F(DirectXTextures, MissingOrUnreadableFileGivesMinusOneAndRegistersNothing) {
    std::ofstream(scratch->path() / "broken.bmp") << "not a picture";
    EXPECT_EQ(gui().loadTexture(L"textures/none.bmp"), -1);
    EXPECT_EQ(gui().loadTexture(L"broken.bmp"), -1);
    EXPECT_TRUE(gui().getTexturePaths().empty());
}

TEST_F(DirectXTextures, LoadingAPathAgainKeepsItsIdAndShowsTheNewPicture) {
    const int first = gui().loadTexture(solidPicture("a.bmp", 4, 4, argb(255, 0, 0)));
    const int second = gui().loadTexture(solidPicture("b.bmp", 4, 4, argb(0, 255, 0)));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(world().loadTexture(L"b.bmp"), 0);  // the managers count on their own

    // The file is overwritten under the same name, so only a fresh read from disk can turn the red
    // picture blue.
    solidPicture("a.bmp", 4, 4, argb(0, 0, 255));
    EXPECT_EQ(gui().loadTexture(L"a.bmp"), first);
    EXPECT_EQ(gui().getTexturePaths().size(), 2u);
    EXPECT_EQ(drawnPixel(first), argb(0, 0, 255));
}

TEST_F(DirectXTextures, GetTextureAnswersNoneOutsideTheRegistry) {
    const int id = gui().loadTexture(solidPicture("a.bmp", 4, 4, argb(255, 0, 0)));
    EXPECT_NE(gui().getTexture(id), nullptr);
    EXPECT_EQ(gui().getTexture(-1), nullptr);
    // Id 0 is the only one given out, so 1 is the first id past the end.
    EXPECT_EQ(gui().getTexture(1), nullptr);
}

// The picture's own size, one level, no rounding to powers of two.
TEST_F(DirectXTextures, TextureHasThePicturesSize) {
    const int id = gui().loadTexture(solidPicture("odd.bmp", 37, 5, argb(1, 2, 3)));
    D3DSURFACE_DESC level{};
    ASSERT_EQ(gui().getTexture(id)->GetLevelDesc(0, &level), D3D_OK);
    EXPECT_EQ(level.Width, 37u);
    EXPECT_EQ(level.Height, 5u);
    // Direct3D 9 requires textures in the default pool to be released before a device reset, so
    // they have to be loaded again from their files afterwards.
    EXPECT_EQ(level.Pool, D3DPOOL_DEFAULT);
}

TEST_F(DirectXTextures, ReloadKeepsIdsAndDropsPicturesThatAreGone) {
    const int kept = gui().loadTexture(solidPicture("kept.bmp", 4, 4, argb(255, 0, 0)));
    const int gone = gui().loadTexture(solidPicture("gone.bmp", 4, 4, argb(0, 255, 0)));
    std::filesystem::remove(scratch->path() / "gone.bmp");
    gui().reloadTextures();
    EXPECT_NE(gui().getTexture(kept), nullptr);
    EXPECT_EQ(gui().getTexture(gone), nullptr);
    // The path stays registered without a texture, so the ids of other pictures do not move.
    EXPECT_EQ(gui().getTextureId(L"gone.bmp"), gone);
    EXPECT_EQ(drawnPixel(kept), argb(255, 0, 0));
}

TEST_F(DirectXTextures, ClearingStartsTheIdsAgain) {
    gui().loadTexture(solidPicture("a.bmp", 4, 4, argb(255, 0, 0)));
    gui().loadTexture(solidPicture("b.bmp", 4, 4, argb(0, 255, 0)));
    gui().clearTextures();
    EXPECT_EQ(gui().getTexture(0), nullptr);
    // b.bmp had id 1 before; ids held from before the clearing must not be used again.
    EXPECT_EQ(gui().loadTexture(L"b.bmp"), 0);
}
