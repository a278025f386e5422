#include "graphics/GameGraphics.h"

#include "graphics/GameText.h"

void GameGraphics::initGraphics() {
    guiList = std::make_unique<RenderList>(guiListCapacity);
    guiTextures = makeTextureManager();
    worldList = std::make_unique<RenderList>(worldListCapacity);
    worldTextures = makeTextureManager();
}

void GameGraphics::renderText(const GameText& text) {
    // A line with nothing to say this frame is not drawn.
    for (const TextItem& item : text.textItems)
        if (item.text && *item.text) drawTextItem(item);
}
