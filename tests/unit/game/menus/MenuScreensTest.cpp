#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/MenuScreens.h"
#include "gui/GameGui.h"
#include "support/TestGame.h"

namespace {

const std::vector<std::wstring> guiPictures = {
    L"textures/gui/cursor/sword_cursor.bmp",
    L"textures/gui/cursor/red_sword_cursor.bmp",
    L"textures/gui/buttons/new_game.bmp",
    L"textures/gui/buttons/new_game_mo.bmp",
    L"textures/gui/buttons/resume_game.bmp",
    L"textures/gui/buttons/resume_game_mo.bmp",
    L"textures/gui/buttons/quit.bmp",
    L"textures/gui/buttons/quit_mo.bmp",
    L"textures/gui/overlays/Kivarro_Splash.bmp",
    L"textures/gui/buttons/exit_game.bmp",
    L"textures/gui/buttons/exit_game_mo.bmp",
    L"textures/gui/buttons/start_game.bmp",
    L"textures/gui/buttons/start_game_mo.bmp",
    L"textures/gui/buttons/controls.bmp",
    L"textures/gui/buttons/controls_mo.bmp",
    L"textures/gui/buttons/help.bmp",
    L"textures/gui/buttons/help_mo.bmp",
    L"textures/gui/buttons/about.bmp",
    L"textures/gui/buttons/about_mo.bmp",
    L"textures/gui/overlays/Ingame_Menu.bmp",
    L"textures/gui/overlays/Controls.bmp",
    L"textures/gui/overlays/Help.bmp",
    L"textures/gui/overlays/About.bmp",
    L"textures/gui/buttons/options.bmp",
    L"textures/gui/buttons/options_mo.bmp",
    L"textures/gui/overlays/Options.bmp",
    L"textures/gui/buttons/option_line.bmp",
    L"textures/gui/buttons/option_line_mo.bmp",
};

struct Expected {
    const wchar_t* command;
    int normalId, mouseOverId, x, y;
};

void expectButton(const GuiButton& button, const Expected& e) {
    EXPECT_EQ(button.command, e.command);
    EXPECT_EQ(button.normalTextureId, e.normalId) << testing::PrintToString(std::wstring(e.command));
    EXPECT_EQ(button.mouseOverTextureId, e.mouseOverId);
    EXPECT_EQ(button.x, e.x);
    EXPECT_EQ(button.y, e.y);
    EXPECT_EQ(button.z, 0);
    EXPECT_EQ(button.alpha, 255);
    EXPECT_EQ(button.width, 200);
    EXPECT_EQ(button.height, 100);
    EXPECT_FALSE(button.mouseOver);
}

void expectFullScreenOverlay(const GuiScreen& screen, int textureId) {
    ASSERT_EQ(screen.overlays.size(), 1u);
    const GuiOverlay& o = screen.overlays[0];
    EXPECT_EQ(o.textureId, textureId);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.z, 0);
    EXPECT_EQ(o.alpha, 200);
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
}

}  // namespace

TEST(MenuScreens, SetsTheColoursBeforeAnyPictureAndRegistersTheGuiPicturesInOrder) {
    TestGame t(false);
    buildMenuScreens(t.game);

    ASSERT_GE(t.graphics->calls.size(), 2u);
    EXPECT_EQ(t.graphics->calls[0], "setTextColor");
    EXPECT_EQ(t.graphics->calls[1], "setTransparentColor");
    EXPECT_EQ(static_cast<std::uint32_t>(t.graphics->textColor), 0xFFC864C8u);
    EXPECT_EQ(static_cast<std::uint32_t>(t.graphics->transparentColor), 0xFF6080E0u);
    EXPECT_EQ(t.graphics->guiTextureManager().getTexturePaths(), guiPictures);
    EXPECT_TRUE(t.graphics->worldTextureManager().getTexturePaths().empty());
}

TEST(MenuScreens, BuildsTheCursorAndEightScreens) {
    TestGame t(false);
    buildMenuScreens(t.game);
    GameGui& gui = *t.game.gui;

    ASSERT_TRUE(gui.cursor);
    EXPECT_EQ(gui.cursor->cursorTextureIds, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(gui.cursor->activeTextureId, 0);
    EXPECT_EQ(gui.cursor->x, 0);
    EXPECT_EQ(gui.cursor->alpha, 255);
    EXPECT_EQ(gui.cursor->width, 32);
    EXPECT_EQ(gui.cursor->height, 32);

    ASSERT_EQ(gui.screens.size(), 8u);
    const GuiScreen& mainMenu = *gui.screens[0];
    expectFullScreenOverlay(mainMenu, 8);
    const Expected mainButtons[] = {{L"Exit", 9, 10, 412, 700},      {L"Start", 11, 12, 412, 300},
                                    {L"Controls", 13, 14, 412, 400}, {L"Help", 15, 16, 412, 500},
                                    {L"About", 17, 18, 412, 600},    {L"Options", 23, 24, 412, 200}};
    ASSERT_EQ(mainMenu.buttons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) expectButton(*mainMenu.buttons[i], mainButtons[i]);

    EXPECT_TRUE(gui.screens[1]->buttons.empty());
    EXPECT_TRUE(gui.screens[1]->overlays.empty());
    for (int screen = 2; screen <= 4; ++screen) {
        expectFullScreenOverlay(*gui.screens[screen], 18 + screen);
        ASSERT_EQ(gui.screens[screen]->buttons.size(), 1u);
        expectButton(*gui.screens[screen]->buttons[0], {L"Quit", 6, 7, 0, 0});
        EXPECT_EQ(gui.screens[screen]->buttons[0], gui.screens[2]->buttons[0]) << "one shared Quit object";
    }
    for (int screen = 5; screen <= 6; ++screen) {
        EXPECT_TRUE(gui.screens[screen]->buttons.empty());
        EXPECT_TRUE(gui.screens[screen]->overlays.empty());
    }
    // The options: "Back" (the shared Quit), then the nine lines, 560 x 48 where they are drawn.
    const GuiScreen& options = *gui.screens[OptionsScreen];
    expectFullScreenOverlay(options, 25);
    ASSERT_EQ(options.buttons.size(), 10u);
    EXPECT_EQ(options.buttons[0], gui.screens[2]->buttons[0]);
    for (int line = 0; line < 9; ++line) {
        const GuiButton& b = *options.buttons[static_cast<std::size_t>(line) + 1];
        EXPECT_EQ(b.command, L"Option " + std::to_wstring(line + 1));
        EXPECT_EQ(b.normalTextureId, 26);
        EXPECT_EQ(b.mouseOverTextureId, 27);
        EXPECT_EQ(b.x, 332);
        EXPECT_EQ(b.y, 132 + 60 * line);
        EXPECT_EQ(b.width, 560);
        EXPECT_EQ(b.height, 48);
    }
}

TEST(MenuScreens, APictureThatFailsToLoadGivesMinusOneAndTheSetUpGoesOn) {
    TestGame t(false);
    t.graphics->guiTextures().failingPaths = {L"textures/gui/cursor/red_sword_cursor.bmp",
                                              L"textures/gui/buttons/exit_game.bmp"};
    buildMenuScreens(t.game);
    GameGui& gui = *t.game.gui;

    EXPECT_EQ(gui.cursor->cursorTextureIds, (std::vector<std::int32_t>{0, -1}));
    EXPECT_EQ(t.graphics->guiTextureManager().getTexturePaths().size(), guiPictures.size() - 2);
    const GuiButton& exit = *gui.screens[0]->buttons[0];
    EXPECT_EQ(exit.normalTextureId, -1);
    EXPECT_EQ(exit.mouseOverTextureId, 8);  // every later picture moves up one id per failure
    EXPECT_EQ(gui.screens[4]->overlays[0].textureId, 20);
    EXPECT_EQ(gui.screens.size(), 8u);
}

TEST(MenuScreens, StartUpGivesEveryButtonTheOneButtonHandler) {
    TestGame t;
    ASSERT_TRUE(t.game.buttonHandler);
    for (auto& screen : t.game.gui->screens)
        for (auto& button : screen->buttons) EXPECT_EQ(button->handler, t.game.buttonHandler.get());
    EXPECT_EQ(t.game.input->keyHandler, t.game.keyHandler.get());
}
