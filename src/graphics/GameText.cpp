/*
 * Queues on-screen text by pointer, so the characters must outlive the item.
 */
#include "graphics/GameText.h"

#include "core/GameScreen.h"

void GameText::addText(const wchar_t* text) {
    textItems.push_back(TextItem{text, 750, 20, gameScreenWidth, gameScreenHeight, 0});
}
