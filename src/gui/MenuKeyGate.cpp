/*
 * Decides in each pass which menu keys may act: passBegins keeps the release flags and the quiet
 * time up to date, and lets reads both, so passBegins has to run first.
 */
#include "gui/MenuKeyGate.h"

#include <algorithm>

#include "gui/GuiScreen.h"

void MenuKeyGate::passBegins(std::int32_t state, const GuiScreen* screen,
                             const std::array<KeyState, 256>& keys, std::int32_t frameMillis) {
    if (state != screenState) {
        screenState = state;
        const MenuKeyEntry entry = screen ? screen->keyEntry : MenuKeyEntry{};
        waitingForRelease.fill(false);
        for (const int key : menuKeys)
            waitingForRelease[static_cast<std::size_t>(key)] =
                entry.heldKeysWaitForRelease && keys[static_cast<std::size_t>(key)].isDown;
        // The entering pass takes nothing off this time: with 500 ms and 16 ms a pass, the next
        // pass leaves 484.
        quietMillisLeft = entry.quietMillis;
        return;
    }
    quietMillisLeft = std::max(0, quietMillisLeft - std::max(0, frameMillis));
    for (const int key : menuKeys) {
        if (!keys[static_cast<std::size_t>(key)].isDown)
            waitingForRelease[static_cast<std::size_t>(key)] = false;
    }
}

bool MenuKeyGate::lets(int virtualKey) const {
    if (std::find(menuKeys.begin(), menuKeys.end(), virtualKey) == menuKeys.end()) return true;
    return quietMillisLeft == 0 && !waitingForRelease[static_cast<std::size_t>(virtualKey)];
}
