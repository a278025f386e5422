#pragma once

#include "core/EventHandlers.h"

class Game;

// Turns the command of a clicked button into a change of state, asking first before a game in progress
// is ended or restarted.
class WRButtonEventHandler : public ButtonEventHandler {
public:
    void handleCommand(Game& game, const std::wstring& command) override;
};
