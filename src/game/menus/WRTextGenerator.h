#pragma once

#include "core/EventHandlers.h"

class Game;

// Writes the score line ("Score: " and the player character's score) and the texts of the screens.
class WRTextGenerator : public TextGenerator {
public:
    void setUpText(Game& game) override;
    void refreshText(Game& game) override;
    // The best score on the main menu, the score and the best on the game-over screen, the frame rate
    // after Home or End, and the "+100" of each hit.
    void refreshScreenTexts(Game& game) override;

    // The one buffer the score line's text item refers to.
    static constexpr int bufferLength = 40;
    static const wchar_t* buffer();
};
