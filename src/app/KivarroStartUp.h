#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "core/PlayerFiles.h"

class Game;

// The program's start-up: the Game, its window, the Direct3D graphics with the 20-pixel font, the input and
// the timer, then the game put together on them. Null when the window, the device or the font cannot come
// up; that has then been told in a message box, on stderr and in the log. The best scores and the settings
// come from `playerFiles`; without them nothing is kept between runs.
std::unique_ptr<Game> startKivarro(HINSTANCE instance, int showCommand, const CommandLine& commandLine = {},
                                   const std::wstring& logFile = L"DebugOutput.txt",
                                   std::unique_ptr<PlayerFiles> playerFiles = nullptr);

// The whole program: start-up, the main loop, 0 at its end; 1 when start-up failed.
int runKivarro(HINSTANCE instance, int showCommand, const CommandLine& commandLine = {},
               const std::wstring& logFile = L"DebugOutput.txt",
               std::unique_ptr<PlayerFiles> playerFiles = nullptr);
