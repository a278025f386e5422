#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventHandlers.h"

// One line of on-screen text. The item refers to its text; what is drawn is what the text holds then.
struct TextItem {
    const wchar_t* text = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // ARGB; 0 draws in the text colour the menus set.
    std::uint32_t color = 0;
};

// The on-screen texts and the generator that writes them.
class GameText {
public:
    // Adds an item at (750, 20) with a 1024 x 768 rectangle.
    void addText(const wchar_t* text);

    std::vector<TextItem> textItems;
    std::unique_ptr<TextGenerator> textGenerator;
};
