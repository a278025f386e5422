#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "StateDump.h"

class Game;

namespace replay {

// One headless run of the real start-up and main loop against a script. The replay stands between the game
// and two of its services: before each pass's message pump it writes what the script asks of the pass
// before and applies the inputs of the new pass; just before each frame is drawn it notes what the frame
// holds. Everything else is the game's own.
class Replay {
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

    // Called after every pass once its frame is presented, before the script's outputs of that pass.
    std::function<void(const Game&, const FrameFacts&)> afterPass;

    // The game after the run (null when start-up failed), and what went wrong.
    const Game* game() const { return theGame.get(); }
    const std::vector<std::string>& problems() const { return problemList; }
    std::uint32_t passesRun() const { return passCount; }

    // Called by the two stand-ins.
    void beginPass();
    void beforeDrawing();
    bool stopped() const { return stopRequested; }

private:
    void finishPass(std::uint32_t pass);
    void applyInputs();
    void reportUnusedAnswers(std::uint32_t pass);
    bool endsAfter(std::uint32_t pass) const;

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
    bool stopRequested = false;
    std::vector<std::string> problemList;
};

}  // namespace replay
