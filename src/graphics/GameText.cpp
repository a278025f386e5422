/*
 * Appends text items at one fixed place, storing the caller's pointer, so the text must outlive
 * the item.
 */
#include "graphics/GameText.h"

void GameText::addText(const wchar_t* text) {
    textItems.push_back(TextItem{text, 750, 20, 1024, 768});
}
