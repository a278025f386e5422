#pragma once

#include <cstdint>
#include <string>

class Game;

namespace replay {

// What a pass drew, seen by the replay just before the frame was drawn.
struct FrameFacts {
    std::uint32_t pass = 0;
    int guiItemsDrawn = 0;
    int worldItemsDrawn = 0;
};

// The game's state after a pass as one JSON object; null where there is no player or level.
std::string dumpState(const Game& game, const FrameFacts& frame);

}  // namespace replay
