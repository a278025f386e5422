/*
 * Puts the game together from the platform's services. The services are stored first, because the
 * later steps reach them through the game; then the records are loaded and set the volumes, and
 * texts, menus, handlers and level files follow.
 */
#include "app/StartUp.h"

#include "core/CopyWideText.h"
#include "core/Game.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/WRButtonEventHandler.h"
#include "game/menus/WRTextGenerator.h"
#include "game/play/WRKeyEventHandler.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameText.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

void assembleGame(Game& game, GameServices services) {
    game.os = std::move(services.os);
    game.graphics = std::move(services.graphics);
    game.input = std::move(services.input);
    game.timer = std::move(services.timer);
    // Without a sound service the GameSound made in the Game's constructor stays, so the volume
    // calls below still have an object to work on.
    if (services.sound) game.sound = std::move(services.sound);
    game.playerFiles = std::move(services.playerFiles);
    loadPlayerRecords(game);
    game.records->offersFullScreenAtStart = services.offersFullScreenAtStart;
    game.sound->setEffectsVolume(game.records->settings.soundVolume);
    game.sound->setMusicVolume(game.records->settings.musicVolume);

    auto generator = std::make_unique<WRTextGenerator>();
    generator->setUpText(game);
    game.text->textGenerator = std::move(generator);

    buildMenuScreens(game);

    game.buttonHandler = std::make_unique<WRButtonEventHandler>();
    game.gui->attachHandlerToAllButtons(game.buttonHandler.get());

    game.keyHandler = std::make_unique<WRKeyEventHandler>();
    // The input gets a plain pointer; the game keeps ownership of the handler.
    game.input->keyHandler = game.keyHandler.get();

    game.world->addLevelFile(copyWideText(L"design/Level1_Setup.csv"));
    game.world->addLevelFile(copyWideText(L"design/Level1_Background.csv"));
    game.world->addLevelFile(copyWideText(L"design/Level1_Floor.csv"));
}
