#pragma once

#include <cstdint>

#include "game/BestScores.h"
#include "game/Settings.h"

class Game;

// How the last game ended, for the game-over screen.
struct FinishedGame {
    std::int32_t score = 0;
    int place = 0;  // in the ten best, from 1; 0 when not among them
    bool newBest = false;
};

// What the game remembers of its player: kept between runs through the Game's playerFiles.
struct PlayerRecords {
    BestScores bestScores;
    Settings settings;
    FinishedGame lastGame;
};

// Start-up: reads the best scores and the settings. A damaged or unreadable table is set aside and told in
// the log, and the game goes on with an empty one; a settings line not understood is told and left at its
// default. Without player files everything starts at its default.
void loadPlayerRecords(Game& game);
// A game is over: its score enters the table, which is written when it changed.
void recordFinishedGame(Game& game, std::int32_t score);
// Writes the settings in force; a failure is told in the log.
void saveSettings(Game& game);
