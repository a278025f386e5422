#pragma once

#include <cstdint>

// The state the game is in. The GUI keeps one screen per value 0 to 7; Exiting has none.
enum GameState : std::int32_t {
    MainMenu = 0,
    Playing = 1,
    ControlsScreen = 2,
    HelpScreen = 3,
    AboutScreen = 4,
    PausedMenu = 5,
    GameOver = 6,
    OptionsScreen = 7,
    Exiting = 20,
};
