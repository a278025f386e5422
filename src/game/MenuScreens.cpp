/*
 * Registers the menu pictures and builds the cursor and every screen in one pass through
 * MenuBuilder. Screens reach the gui by addScreen, which is given no state, so the order of those
 * calls is what ties a screen to its game state: main menu, playing, controls, help, about, paused
 * menu, game over. Pictures go through load, and the ids it returns are what overlays, buttons and
 * the cursor hold.
 */
#include "game/MenuScreens.h"

#include <memory>

#include "core/CopyWideText.h"
#include "core/Game.h"
#include "core/GameScreen.h"
#include "graphics/GameGraphics.h"
#include "gui/GameGui.h"

namespace {

// The left edge shared by the five main menu buttons, which stand 100 apart from y 300 to 700.
constexpr int buttonsX = 412;

// The last two values are the size of the game screen, so the picture covers all of it from the
// corner at 0, 0.
GuiOverlay fullScreenOverlay(std::int32_t textureId) {
    return GuiOverlay{textureId, 0, 0, 0, 200, gameScreenWidth, gameScreenHeight};
}

class MenuBuilder {
public:
    // Reads game.graphics at once, and build fills game.gui, so both must exist before a builder
    // is made.
    explicit MenuBuilder(Game& game) : game(game), textures(game.graphics->guiTextureManager()) {}

    std::int32_t load(const wchar_t* path) { return textures.loadTexture(copyWideText(path)); }

    std::shared_ptr<GuiButton> button(const wchar_t* normalPath, const wchar_t* mouseOverPath, int x, int y,
                                      const wchar_t* command) {
        // Loaded in two statements so that the normal picture is registered first; as arguments of
        // one call their order would be unspecified.
        const std::int32_t normal = load(normalPath);
        const std::int32_t mouseOver = load(mouseOverPath);
        auto made = std::make_shared<GuiButton>();
        made->initButton(normal, mouseOver, x, y, copyWideText(command));
        return made;
    }

    void build() {
        game.graphics->setTextColor(200, 100, 200);
        game.graphics->setTransparentColor(96, 128, 224);

        auto cursor = std::make_unique<GuiCursor>();
        const std::int32_t sword = load(L"textures/gui/cursor/sword_cursor.bmp");
        const std::int32_t redSword = load(L"textures/gui/cursor/red_sword_cursor.bmp");
        cursor->cursorTextureIds = {sword, redSword};
        cursor->activeTextureId = sword;
        cursor->alpha = 255;
        cursor->width = 32;
        cursor->height = 32;
        // From here the gui owns the cursor and the local pointer is null, so the fields have to
        // be set above.
        game.gui->cursor = std::move(cursor);
        // Found later by path by the in-game menu and the game-over screen.
        load(L"textures/gui/buttons/new_game.bmp");
        load(L"textures/gui/buttons/new_game_mo.bmp");
        load(L"textures/gui/buttons/resume_game.bmp");
        load(L"textures/gui/buttons/resume_game_mo.bmp");

        // One "Quit" button shared by the three information screens.
        auto quit =
            button(L"textures/gui/buttons/quit.bmp", L"textures/gui/buttons/quit_mo.bmp", 0, 0, L"Quit");

        auto mainMenu = std::make_unique<GuiScreen>();
        mainMenu->addOverlay(fullScreenOverlay(load(L"textures/gui/overlays/Kivarro_Splash.bmp")));
        // Taken before the move: the screen stays at the same address when its owner changes, so
        // buttons can still be added through this reference, while mainMenu itself is null
        // afterwards.
        GuiScreen& menu = *mainMenu;
        game.gui->addScreen(std::move(mainMenu));
        // "Exit" is added first although it is drawn lowest: on a row shared with "About" it takes the click.
        menu.addButton(button(L"textures/gui/buttons/exit_game.bmp", L"textures/gui/buttons/exit_game_mo.bmp",
                              buttonsX, 700, L"Exit"));
        menu.addButton(button(L"textures/gui/buttons/start_game.bmp",
                              L"textures/gui/buttons/start_game_mo.bmp", buttonsX, 300, L"Start"));
        menu.addButton(button(L"textures/gui/buttons/controls.bmp", L"textures/gui/buttons/controls_mo.bmp",
                              buttonsX, 400, L"Controls"));
        menu.addButton(button(L"textures/gui/buttons/help.bmp", L"textures/gui/buttons/help_mo.bmp", buttonsX,
                              500, L"Help"));
        menu.addButton(button(L"textures/gui/buttons/about.bmp", L"textures/gui/buttons/about_mo.bmp",
                              buttonsX, 600, L"About"));

        game.gui->addScreen(std::make_unique<GuiScreen>());  // Playing: empty for good
        // The id is dropped, as the load is only there to register the picture.
        load(L"textures/gui/overlays/Ingame_Menu.bmp");

        for (const wchar_t* overlay :
             {L"textures/gui/overlays/Controls.bmp", L"textures/gui/overlays/Help.bmp",
              L"textures/gui/overlays/About.bmp"}) {
            auto screen = std::make_unique<GuiScreen>();
            screen->addOverlay(fullScreenOverlay(load(overlay)));
            // The screens hold the same button object, not copies, so a change made to it through
            // one screen shows on the other two.
            screen->addButton(quit);
            screen->setCancelButton(quit);
            game.gui->addScreen(std::move(screen));
        }

        game.gui->addScreen(std::make_unique<GuiScreen>());  // PausedMenu: filled when the menu opens
        game.gui->addScreen(std::make_unique<GuiScreen>());  // GameOver: filled at the game over
    }

private:
    Game& game;
    TextureManager& textures;
};

}  // namespace

void buildMenuScreens(Game& game) {
    // The builder lives for this statement only; what it made stays with the gui and the texture
    // manager.
    MenuBuilder(game).build();
}
