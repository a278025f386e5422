/*
 * Carries out the command of a clicked button. The text is tried first as an options line and then
 * as a named command, and what a named command does comes down to a new state or a new game. Where
 * a question is asked, an answer other than Yes leaves the game as it was.
 */
#include "game/menus/WRButtonEventHandler.h"

#include <windows.h>

#include <optional>

#include "core/Game.h"
#include "core/GameSound.h"
#include "game/menus/AskPlayer.h"
#include "game/menus/ButtonCommands.h"
#include "game/menus/OptionsScreen.h"
#include "game/records/PlayerRecords.h"

namespace {
bool confirmed(Game& game, const wchar_t* text, const wchar_t* caption) {
    return askPlayer(game.observers, text, caption, MB_YESNO) == IDYES;
}
}  // namespace

void WRButtonEventHandler::handleCommand(Game& game, const std::wstring& command) {
    // Played before the command is looked up, so an unknown text and a declined question are heard
    // too.
    game.sound->playEffect(SoundEffect::Activate);
    // The options screen's lines carry their place in their command.
    if (const int line = optionLineOf(command); line >= 0) {
        chooseOptionLine(game, line);
        return;
    }
    const std::optional<ButtonCommand> named = commandNamed(command);
    if (!named) return;  // a text of no command does nothing
    switch (*named) {
        case ButtonCommand::Exit:
            if (!confirmed(game, L"Are you sure you want to exit?", L"Are you sure?")) return;
            game.changeState(game.inGame ? MainMenu : Exiting);
            return;
        case ButtonCommand::Start:
            game.changeState(Playing);
            return;
        case ButtonCommand::NewGame:
            // With no game in progress the first test fails and the question is skipped.
            if (game.inGame && !confirmed(game, L"Are you sure you want to start a new game?", L"New Game?"))
                return;
            game.startNewGame();
            return;
        case ButtonCommand::Controls:
            game.changeState(ControlsScreen);
            return;
        case ButtonCommand::Help:
            game.changeState(HelpScreen);
            return;
        case ButtonCommand::About:
            game.changeState(AboutScreen);
            return;
        case ButtonCommand::Quit:
            // Unlike Exit, this asks nothing, since a game in progress is kept and only its paused
            // menu comes up.
            game.changeState(game.inGame ? PausedMenu : MainMenu);
            return;
        case ButtonCommand::Options:
            // Fresh editing values, so that the word shown under the lines on an earlier visit
            // does not come back.
            if (game.records) game.records->options = OptionsEditing{};
            game.changeState(OptionsScreen);
            return;
    }
}
