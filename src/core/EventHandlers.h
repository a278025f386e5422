#pragma once

#include <string>

class Game;

// The game's reaction to the keyboard, once per frame in every state.
class KeyEventHandler {
public:
    virtual ~KeyEventHandler() = default;
    virtual void handleKeys(Game& game) = 0;
    // The game window has just lost the keyboard focus (another window was activated, or it was
    // minimised); called by the input step before the keys of that frame.
    virtual void focusLost(Game&) {}
};

// Carries out the command of a clicked GUI button.
class ButtonEventHandler {
public:
    virtual ~ButtonEventHandler() = default;
    virtual void handleCommand(Game& game, const std::wstring& command) = 0;
};

// Writes the on-screen texts.
class TextGenerator {
public:
    virtual ~TextGenerator() = default;
    virtual void setUpText(Game& game) = 0;
    virtual void refreshText(Game& game) = 0;
    // Once a pass in every state, after its state step: the texts that belong to a screen or fade away.
    virtual void refreshScreenTexts(Game&) {}
};
