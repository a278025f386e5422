#include "game/WRTextGenerator.h"

#include <cwchar>

#include "core/Game.h"
#include "graphics/GameText.h"
#include "world/GameWorld.h"

namespace {
wchar_t textBuffer[WRTextGenerator::bufferLength];

void writeScore(int score) {
    std::swprintf(textBuffer, WRTextGenerator::bufferLength, L"Score: %d", score);
}
}  // namespace

const wchar_t* WRTextGenerator::buffer() {
    return textBuffer;
}

void WRTextGenerator::setUpText(Game& game) {
    writeScore(0);
    game.text->addText(textBuffer);
}

void WRTextGenerator::refreshText(Game& game) {
    // Without a level there is no player character; the line keeps what it shows.
    if (const AnimatedSprite* player = game.world->spriteManager.player) writeScore(player->score);
}
