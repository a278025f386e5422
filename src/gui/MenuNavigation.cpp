/*
 * Turns one frame's key states into at most one action on the current screen: cancel, fire, or
 * move the highlight, tested in that order.
 */
#include "gui/MenuNavigation.h"

#include <windows.h>

#include "core/Game.h"
#include "core/GameTimer.h"
#include "gui/GameGui.h"

void navigateMenu(Game& game, const std::array<KeyState, 256>& keys) {
    GuiScreen* screen = game.gui->screenAt(game.currentState);
    MenuKeyGate& gate = game.gui->menuKeyGate;
    // Comes before the early return below, so the gate notes a change of state even when there is
    // no screen or it has no buttons.
    gate.passBegins(game.currentState, screen, keys, game.timer ? game.timer->targetFrameMillis : 0);
    if (!screen || screen->buttons.empty()) return;
    auto pressed = [&](int key) {
        return keys[static_cast<std::size_t>(key)].pressedThisFrame && gate.lets(key);
    };

    if (pressed(VK_ESCAPE)) {
        screen->fireCancelCommand(game);
        return;
    }
    // Alt+Return is the full-screen switch and nothing else.
    const bool altReturn = pressed(VK_RETURN) && keys[VK_MENU].isDown;
    if ((pressed(VK_RETURN) && !altReturn) || pressed(VK_SPACE)) {
        screen->fireHighlightedCommand(game);
        return;
    }
    const bool back = keys[VK_SHIFT].isDown;
    if (pressed(VK_DOWN) || (pressed(VK_TAB) && !back)) {
        screen->moveHighlight(1);
    } else if (pressed(VK_UP) || (pressed(VK_TAB) && back)) {
        screen->moveHighlight(-1);
    }
}
