/*
 * Carries out the command text of a pressed button by changing the game's state or starting a new
 * game. The flag inGame decides where "Exit" and "Quit" lead and whether "New Game" asks first. A
 * text that matches no branch changes nothing.
 */
#include "game/WRButtonEventHandler.h"

#include <windows.h>

#include "core/Game.h"
#include "core/GameSound.h"
#include "game/AskPlayer.h"

namespace {
// Any answer but Yes counts as a refusal, and the caller then returns with the state untouched.
bool confirmed(Game& game, const wchar_t* text, const wchar_t* caption) {
    return askPlayer(game.observers, text, caption, MB_YESNO) == IDYES;
}
}  // namespace

void WRButtonEventHandler::handleCommand(Game& game, const std::wstring& command) {
    // Played before the text is compared, so a command that is then refused is heard as well.
    game.sound->playEffect(SoundEffect::Activate);
    if (command == L"Exit") {
        if (!confirmed(game, L"Are you sure you want to exit?", L"Are you sure?")) return;
        if (game.inGame) {
            game.changeState(MainMenu);
        } else {
            game.changeState(Exiting);
        }
    } else if (command == L"Start") {
        game.changeState(Playing);
    } else if (command == L"New Game") {
        if (game.inGame && !confirmed(game, L"Are you sure you want to start a new game?", L"New Game?"))
            return;
        game.startNewGame();
    } else if (command == L"Controls") {
        game.changeState(ControlsScreen);
    } else if (command == L"Help") {
        game.changeState(HelpScreen);
    } else if (command == L"About") {
        game.changeState(AboutScreen);
    } else if (command == L"Quit") {
        if (game.inGame) {
            game.changeState(PausedMenu);
        } else {
            game.changeState(MainMenu);
        }
    }
}
