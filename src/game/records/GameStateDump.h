#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PassObserver.h"

class Game;

// The game's state after a pass as one JSON object in a fixed layout, so that equal states give
// byte-identical text; null where there is no player or level. The boxes are those answered so far.
// A box's answer as the dump and the replay scripts name it: yes, no, ok, or none.
const char* answerName(int answer);

std::string dumpGameState(const Game& game, std::uint32_t pass, const DrawnFrame& frame,
                          const std::vector<AnsweredBox>& boxes);
