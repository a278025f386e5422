#pragma once

#include <array>
#include <cstdint>

#include "core/GameInput.h"

class GuiScreen;

// How a screen takes the menu keys (Up, Down, Tab, Return, Space) when it is entered. A screen entered from
// play, where those keys were the player's controls, lets one held at entry do nothing until it is released;
// a screen the player meets unasked may also let every menu key do nothing for a while.
struct MenuKeyEntry {
    bool heldKeysWaitForRelease = false;
    std::int32_t quietMillis = 0;
};

// The menu keys the current screen does not take yet. Escape and the mouse are never held back.
class MenuKeyGate {
public:
    // Once a pass, before the menu keys are read: notes a new screen (by its state), what was held on
    // entering it, the releases since, and the time gone, one frame budget a pass.
    void passBegins(std::int32_t state, const GuiScreen* screen, const std::array<KeyState, 256>& keys,
                    std::int32_t frameMillis);
    bool lets(int virtualKey) const;

private:
    static constexpr std::array<int, 5> menuKeys = {0x26, 0x28, 0x09, 0x0D,
                                                    0x20};  // Up Down Tab Return Space
    std::int32_t screenState = -1;
    std::array<bool, 256> waitingForRelease{};
    std::int32_t quietMillisLeft = 0;
};
