#pragma once

#include <string>

#include "canvas.h"
#include "text.h"

namespace assetgen {

constexpr int kOverlayWidth = 1024;
constexpr int kOverlayHeight = 768;
// The version of project(), handed to the generator by the build.
constexpr const char* kGameVersion = KIVARRO_ASSETGEN_VERSION;

// Full-screen pictures, drawn by the game at alpha 200; each leaves room for the buttons of its screen.
Canvas drawSplash(TextRenderer& text);          // main menu: buttons at x 412, y 200..764
Canvas drawControlsScreen(TextRenderer& text);  // "Quit" at 0, 0
Canvas drawHelpScreen(TextRenderer& text);
Canvas drawAboutScreen(TextRenderer& text);
Canvas drawInGameMenu(TextRenderer& text);  // six buttons at x 400, y 100..700
Canvas drawGameOver(TextRenderer& text);    // two buttons at x 400, y 500..664; the scores above them
// The options screen: "Back" at 0, 0; the game draws its lines (kOptionLine*) and their texts.
Canvas drawOptionsScreen(TextRenderer& text);

// One line of the options screen, a button of its own; `lit` when chosen.
constexpr int kOptionLineWidth = 560;
constexpr int kOptionLineHeight = 48;
Canvas drawOptionLine(bool lit);

}  // namespace assetgen
