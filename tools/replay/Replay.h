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

    // Runs until the game exits or the script stops it. The program's exit code: 0 when the game ended
    // normally, 1 when its start-up failed; 3 when the run had problems (an output not written, a pass
    // that never ran, a message box without an answer).
    int run();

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
    void applyInputs(std::uint32_t pass);

    Script script;
    std::unique_ptr<Game> theGame;
    std::uint32_t passCount = 0;
    FrameFacts lastFrame;
    bool stopRequested = false;
    std::vector<std::string> problemList;
};

}  // namespace replay
