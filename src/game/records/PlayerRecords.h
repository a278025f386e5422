#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/BestScores.h"
#include "game/records/Settings.h"

class Game;

// How the last game ended, for the game-over screen.
struct FinishedGame {
    std::int32_t score = 0;
    int place = 0;  // in the ten best, from 1; 0 when not among them
    bool newBest = false;
};

// "+100" where a snowball was knocked away, in world pixels; it rises and fades as it ages.
struct HitMark {
    float x = 0;
    float y = 0;
    int age = 0;   // passes of play since the hit
    int life = 1;  // passes it shows: half a second at the rate of the hit
};

// What the screen says for a while: the hit marks and the frame rate after Home or End.
struct PlayFeedback {
    static constexpr std::size_t maxMarks = 8;  // the oldest gives way
    std::vector<HitMark> marks;
    int speedPassesLeft = 0;  // two seconds at the rate set
};

// The options screen at work: the key line waiting for its new key, and the word said on the screen.
struct OptionsEditing {
    int waitingLine = -1;  // none
    std::wstring word;
};

// What the game remembers of its player: kept between runs through the Game's playerFiles.
struct PlayerRecords {
    BestScores bestScores;
    Settings settings;
    Settings settingsKept;  // as the settings file held them when last read or written
    FinishedGame lastGame;
    PlayFeedback feedback;
    OptionsEditing options;
    // False where the game cannot go full screen by itself (a browser, which needs the player's click).
    bool offersFullScreenAtStart = true;
};

// Start-up: reads the best scores and the settings. A damaged or unreadable table is set aside and told in
// the log, and the game goes on with an empty one; a settings line not understood is told and left at its
// default. Without player files everything starts at its default.
void loadPlayerRecords(Game& game);
// A game is over: its score enters the table on disk, read again under the lock in case another game wrote
// it since, and the table is written when it changed.
void recordFinishedGame(Game& game, std::int32_t score);
// Writes the settings changed since they were last read or written into the file as it is now; a failure
// is told in the log.
void saveSettings(Game& game);

// A snowball knocked away at (x, y) of the world.
void addHitMark(Game& game, float x, float y);
// The target frame rate was changed: it is shown for two seconds.
void showFrameRate(Game& game);
// Once a pass: the marks age in play, the frame rate's time runs down.
void ageFeedback(Game& game);
