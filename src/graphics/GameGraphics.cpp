#include "graphics/GameGraphics.h"

#include "graphics/GameText.h"

void GameGraphics::initGraphics() {
    guiList = std::make_unique<RenderList>(guiListCapacity);
    guiTextures = makeTextureManager();
    worldList = std::make_unique<RenderList>(worldListCapacity);
    worldTextures = makeTextureManager();
}

void GameGraphics::renderText(const GameText& text) {
    for (const TextItem& item : text.textItems) drawTextItem(item);
}
