/*
 * Writes the words to the debug log first, then shows them in the message box.
 */
#include "game/play/LevelErrorReport.h"

#include <windows.h>

#include "core/DebugLog.h"
#include "game/menus/AskPlayer.h"

void LevelErrorReport::operator()(const std::wstring& text) const {
    log.write(L"\n" + text);
    askPlayer(observers, text.c_str(), L"Kivarro: the level cannot be played", MB_OK | MB_ICONERROR);
}
