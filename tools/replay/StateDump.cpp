/*
 * Joins the pass's draw counts with the message boxes the compat layer reports, neither read from
 * the Game, and lets dumpGameState build the text.
 */
#include "StateDump.h"

#include <compat/testing.h>

#include "game/records/GameStateDump.h"

namespace replay {

std::string dumpState(const Game& game, const FrameFacts& frame) {
    std::vector<AnsweredBox> boxes;
    for (const auto& box : compat::testing::shownMessageBoxes())
        boxes.push_back(AnsweredBox{box.caption, box.text, box.style, box.answer});
    return dumpGameState(game, frame.pass, DrawnFrame{frame.guiItemsDrawn, frame.worldItemsDrawn}, boxes);
}

}  // namespace replay
