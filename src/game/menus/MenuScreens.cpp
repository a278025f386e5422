#include "game/menus/MenuScreens.h"

#include <memory>

#include "core/CopyWideText.h"
#include "core/Game.h"
#include "core/GameScreen.h"
#include "game/menus/ButtonCommands.h"
#include "game/menus/OptionsScreen.h"
#include "game/menus/WRButtonEventHandler.h"
#include "game/play/CollisionContext.h"
#include "graphics/GameGraphics.h"
#include "gui/GameGui.h"

namespace {

constexpr int buttonsX = 412;
constexpr int inGameButtonsX = 400;
// Met unasked, often with the jump keys held or mashed: on the game-over screen menu keys wait for a release
// and for half a second before they choose anything. Escape and the mouse work at once.
constexpr std::int32_t gameOverQuietMillis = 500;

// A button of a menu: its command, its two pictures and where it stands.
struct MenuButton {
    ButtonCommand command;
    const wchar_t* normal;
    const wchar_t* mouseOver;
    std::int32_t x;
    std::int32_t y;
};

// "Exit" is added first although it is drawn lowest: on a row shared with "About" it takes the click.
constexpr MenuButton mainMenuButtons[] = {
    {ButtonCommand::Exit, L"textures/gui/buttons/exit_game.bmp", L"textures/gui/buttons/exit_game_mo.bmp",
     buttonsX, 700},
    {ButtonCommand::Start, L"textures/gui/buttons/start_game.bmp", L"textures/gui/buttons/start_game_mo.bmp",
     buttonsX, 300},
    {ButtonCommand::Controls, L"textures/gui/buttons/controls.bmp", L"textures/gui/buttons/controls_mo.bmp",
     buttonsX, 400},
    {ButtonCommand::Help, L"textures/gui/buttons/help.bmp", L"textures/gui/buttons/help_mo.bmp", buttonsX,
     500},
    {ButtonCommand::About, L"textures/gui/buttons/about.bmp", L"textures/gui/buttons/about_mo.bmp", buttonsX,
     600},
};
// One "Quit" button shared by the three information screens; its place is the picture's own.
constexpr MenuButton informationQuit = {ButtonCommand::Quit, L"textures/gui/buttons/quit.bmp",
                                        L"textures/gui/buttons/quit_mo.bmp", 0, 0};
constexpr const wchar_t* informationPictures[] = {L"textures/gui/overlays/Controls.bmp",
                                                  L"textures/gui/overlays/Help.bmp",
                                                  L"textures/gui/overlays/About.bmp"};
constexpr GameState informationStates[] = {ControlsScreen, HelpScreen, AboutScreen};
// "Start" on the in-game menu resumes the game.
constexpr MenuButton inGameMenuButtons[] = {
    {ButtonCommand::NewGame, L"textures/gui/buttons/new_game.bmp", L"textures/gui/buttons/new_game_mo.bmp",
     inGameButtonsX, 100},
    {ButtonCommand::Controls, L"textures/gui/buttons/controls.bmp", L"textures/gui/buttons/controls_mo.bmp",
     inGameButtonsX, 200},
    {ButtonCommand::Start, L"textures/gui/buttons/resume_game.bmp",
     L"textures/gui/buttons/resume_game_mo.bmp", inGameButtonsX, 300},
    {ButtonCommand::Help, L"textures/gui/buttons/help.bmp", L"textures/gui/buttons/help_mo.bmp",
     inGameButtonsX, 400},
    {ButtonCommand::About, L"textures/gui/buttons/about.bmp", L"textures/gui/buttons/about_mo.bmp",
     inGameButtonsX, 500},
    {ButtonCommand::Exit, L"textures/gui/buttons/exit_game.bmp", L"textures/gui/buttons/exit_game_mo.bmp",
     inGameButtonsX, 600},
};
// Above "Start"; its pictures are loaded after all the others, so that those keep their ids.
constexpr MenuButton optionsButton = {ButtonCommand::Options, L"textures/gui/buttons/options.bmp",
                                      L"textures/gui/buttons/options_mo.bmp", buttonsX, 200};
constexpr MenuButton gameOverExit = {ButtonCommand::Exit, L"textures/gui/buttons/exit_game.bmp",
                                     L"textures/gui/buttons/exit_game_mo.bmp", inGameButtonsX, 600};
constexpr MenuButton gameOverNewGame = {ButtonCommand::NewGame, L"textures/gui/buttons/new_game.bmp",
                                        L"textures/gui/buttons/new_game_mo.bmp", inGameButtonsX, 500};

GuiOverlay fullScreenOverlay(std::int32_t textureId) {
    return GuiOverlay{textureId, 0, 0, 0, 200, gameScreenWidth, gameScreenHeight};
}

class MenuBuilder {
public:
    explicit MenuBuilder(Game& game) : game(game), textures(game.graphics->guiTextureManager()) {}

    std::int32_t load(const wchar_t* path) { return textures.loadTexture(copyWideText(path)); }

    std::shared_ptr<GuiButton> button(const MenuButton& wanted) {
        const std::int32_t normal = load(wanted.normal);
        const std::int32_t mouseOver = load(wanted.mouseOver);
        auto made = std::make_shared<GuiButton>();
        made->initButton(normal, mouseOver, wanted.x, wanted.y, copyWideText(commandText(wanted.command)));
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
        game.gui->cursor = std::move(cursor);
        // Found later by path by the in-game menu and the game-over screen.
        load(L"textures/gui/buttons/new_game.bmp");
        load(L"textures/gui/buttons/new_game_mo.bmp");
        load(L"textures/gui/buttons/resume_game.bmp");
        load(L"textures/gui/buttons/resume_game_mo.bmp");

        auto quit = button(informationQuit);

        auto mainMenu = std::make_unique<GuiScreen>();
        mainMenu->addOverlay(fullScreenOverlay(load(L"textures/gui/overlays/Kivarro_Splash.bmp")));
        GuiScreen& menu = *mainMenu;
        game.gui->setScreen(MainMenu, std::move(mainMenu));
        for (const MenuButton& wanted : mainMenuButtons) menu.addButton(button(wanted));
        // Down, Return starts a game, as it did before "Options" came above "Start".
        menu.setFirstHighlight(menu.buttons[1]);

        game.gui->setScreen(Playing, std::make_unique<GuiScreen>());  // empty for good
        load(L"textures/gui/overlays/Ingame_Menu.bmp");

        for (std::size_t i = 0; i < std::size(informationStates); ++i) {
            auto screen = std::make_unique<GuiScreen>();
            screen->addOverlay(fullScreenOverlay(load(informationPictures[i])));
            screen->addButton(quit);
            screen->setCancelButton(quit);
            game.gui->setScreen(informationStates[i], std::move(screen));
        }

        game.gui->setScreen(PausedMenu, std::make_unique<GuiScreen>());  // filled when the menu opens
        game.gui->setScreen(GameOver, std::make_unique<GuiScreen>());    // filled at the game over

        menu.addButton(button(optionsButton));
        auto options = std::make_unique<GuiScreen>();
        options->addOverlay(fullScreenOverlay(load(L"textures/gui/overlays/Options.bmp")));
        options->addButton(quit);
        options->setCancelButton(quit);
        const std::int32_t line = load(L"textures/gui/buttons/option_line.bmp");
        const std::int32_t lineLit = load(L"textures/gui/buttons/option_line_mo.bmp");
        const int lineCount = static_cast<int>(optionLines(game).size());
        for (int i = 0; i < lineCount; ++i) {
            auto made = std::make_shared<GuiButton>();
            made->initButton(line, lineLit, optionLineX, optionLineY(i), optionCommand(i));
            // A line is pointed at where it is drawn.
            made->width = optionLineWidth;
            made->height = optionLineHeight;
            options->addButton(made);
        }
        game.gui->setScreen(OptionsScreen, std::move(options));
    }

private:
    Game& game;
    TextureManager& textures;
};

}  // namespace

void buildMenuScreens(Game& game) {
    MenuBuilder(game).build();
}

void buildInGameMenu(Game& game) {
    GuiScreen* screen = game.gui->screenAt(PausedMenu);
    if (!screen) {
        game.changeState(PausedMenu);
        return;
    }
    const TextureManager& textures = game.graphics->guiTextureManager();
    auto id = [&](const wchar_t* path) { return textures.getTextureId(path); };

    // Emptied first, so every opening shows one picture and one set of buttons.
    screen->clear();
    // Opened from play: a jump or run key held as it opens steers nothing here.
    screen->keyEntry = MenuKeyEntry{true, 0};
    screen->addOverlay(fullScreenOverlay(id(L"textures/gui/overlays/Ingame_Menu.bmp")));
    for (const MenuButton& wanted : inGameMenuButtons) {
        auto button = std::make_shared<GuiButton>();
        button->initButton(id(wanted.normal), id(wanted.mouseOver), wanted.x, wanted.y,
                           copyWideText(commandText(wanted.command)));
        screen->addButton(std::move(button));
    }

    auto handler = std::make_unique<WRButtonEventHandler>();
    game.gui->attachHandlerToAllButtons(handler.get());
    screen->keepHandler(std::move(handler));  // the handler of the previous opening is released here

    game.changeState(PausedMenu);
}

void buildGameOverScreen(CollisionContext& context, GuiScreen& screen, const TextureManager& textures) {
    context.exitButton = std::make_shared<GuiButton>();
    context.newGameButton = std::make_shared<GuiButton>();
    context.newGameTextureId = textures.getTextureId(gameOverNewGame.normal);
    context.newGameMouseOverTextureId = textures.getTextureId(gameOverNewGame.mouseOver);
    context.newGameCommand = copyWideText(commandText(gameOverNewGame.command));
    context.exitTextureId = textures.getTextureId(gameOverExit.normal);
    context.exitMouseOverTextureId = textures.getTextureId(gameOverExit.mouseOver);
    context.exitCommand = copyWideText(commandText(gameOverExit.command));
    context.gameOverTextureId = textures.getTextureId(L"textures/gui/overlays/Game_Over.bmp");

    // Emptied first: two contacts in one frame, or a later game over, still show one picture and two buttons.
    screen.clear();
    screen.keyEntry = MenuKeyEntry{true, gameOverQuietMillis};
    context.gameOverOverlay = fullScreenOverlay(context.gameOverTextureId);
    screen.addOverlay(context.gameOverOverlay);
    context.exitButton->initButton(context.exitTextureId, context.exitMouseOverTextureId, gameOverExit.x,
                                   gameOverExit.y, context.exitCommand);
    context.newGameButton->initButton(context.newGameTextureId, context.newGameMouseOverTextureId,
                                      gameOverNewGame.x, gameOverNewGame.y, context.newGameCommand);
    screen.addButton(context.exitButton);
    screen.addButton(context.newGameButton);

    auto handler = std::make_unique<WRButtonEventHandler>();
    context.buttonHandler = handler.get();
    screen.attachHandler(handler.get());
    screen.keepHandler(std::move(handler));  // the handler of the previous game over is released here
}
