/*
 * Logs the text first, then blocks on the message box until it is answered.
 */
#include "game/LevelErrorReport.h"

#include <windows.h>

#include "core/Game.h"
#include "game/AskPlayer.h"

void reportLevelError(Game& game, const std::wstring& text) {
    game.writeToLog(L"\n" + text);
    askPlayer(game, text.c_str(), L"Kivarro: the level cannot be played", MB_OK | MB_ICONERROR);
}
