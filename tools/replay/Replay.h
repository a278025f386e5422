#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "StateDump.h"
#include "core/PassObserver.h"

class Game;

namespace replay {

// One headless run of the real start-up and main loop against a script. The replay watches the game pass
// by pass: once a frame is presented it writes what the script asks of that pass and applies the inputs of
// the next; the timer's clock readings are the script's where it gives them. Everything else is the game's
// own.
class Replay : private PassObserver {
public:
    explicit Replay(Script script);
    ~Replay();

    // Runs until the game exits, the script stops it, or the pass after the last scripted one is done. The
    // program's exit code: 0 when the game ended normally, 1 when its start-up failed; 3 when the run had
    // problems (an output not written, a pass that never ran, a message box without an answer, an answer
    // that no box used).
    int run();

    // Where the game writes its log.
    std::wstring logFile = L"DebugOutput.txt";
    // The best scores and the settings the game starts from and writes; with neither, the game keeps them
    // in memory, and never reads or writes the player's own.
    std::filesystem::path scoresFile;
    std::filesystem::path settingsFile;

    // Called after every pass once its frame is presented, before the script's outputs of that pass.
    std::function<void(const Game&, const FrameFacts&)> afterPass;
    // Called once the game has started, before its first pass: a test may add observers of its own.
    std::function<void(Game&)> beforeFirstPass;

    // The game after the run (null when start-up failed), and what went wrong.
    const Game* game() const { return theGame.get(); }
    const std::vector<std::string>& problems() const { return problemList; }
    std::uint32_t passesRun() const { return passCount; }

private:
    void framePresented(Game& game, const DrawnFrame& drawn) override;
    std::uint32_t clockRead(std::uint32_t millis) override;
    void beginPass(std::uint32_t pass);
    void finishPass(std::uint32_t pass);
    void applyInputs();
    void reportUnusedAnswers(std::uint32_t pass);
    bool endsAfter(std::uint32_t pass) const;
    int unscriptedYesNo();

    // The events of one pass: script.events[first, last).
    struct PassEvents {
        std::size_t first = 0;
        std::size_t last = 0;
    };
    PassEvents eventsOfPass(std::uint32_t pass) const;

    Script script;
    std::unique_ptr<Game> theGame;
    std::uint32_t passCount = 0;
    PassEvents currentEvents;
    FrameFacts lastFrame;
    std::deque<std::uint32_t> clockReadings;  // the current pass's, not yet taken
    std::vector<std::string> problemList;
    std::mt19937 answerRandom{20261218};
};

}  // namespace replay
