#pragma once

#include "core/EventHandlers.h"

class Game;

// Writes the score line: "Score: " and the player character's score.
class WRTextGenerator : public TextGenerator {
public:
    void setUpText(Game& game) override;
    void refreshText(Game& game) override;

    // The one buffer the score line's text item refers to.
    static constexpr int bufferLength = 40;
    static const wchar_t* buffer();
};
