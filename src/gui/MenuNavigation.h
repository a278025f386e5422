#pragma once

#include <array>

#include "core/GameInput.h"

class Game;

// Menus by keyboard, once per frame after the key handler: Up/Down and Tab/Shift+Tab move the highlight
// over the current screen's buttons, Return or Space carry out the highlighted command as a click would,
// Escape carries out the screen's cancel button. A screen without buttons ignores them all, and a screen
// entered from play may hold the menu keys back for a while (MenuKeyEntry).
void navigateMenu(Game& game, const std::array<KeyState, 256>& keys);
