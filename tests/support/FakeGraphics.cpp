/*
 * Stands in for the graphics service by emptying the game's render lists into vectors a test can
 * read. A drawn frame replaces the items and texts of the one before, while the call records keep
 * growing.
 */
#include "support/FakeGraphics.h"

#include "core/Game.h"
#include "graphics/GameText.h"

namespace {
std::vector<RenderItem> drain(RenderList& list) {
    std::vector<RenderItem> items;
    list.resetIterator();
    while (list.hasNext()) items.push_back(list.next());
    // Without this the items would turn up again in the next frame.
    list.clear();
    return items;
}

std::int32_t argb(std::int32_t r, std::int32_t g, std::int32_t b) {
    // Alpha is full and a channel keeps its low eight bits, so (1, 2, 3) gives 0xFF010203 and 256
    // counts as 0.
    return static_cast<std::int32_t>(0xFF000000u | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu));
}
}  // namespace

FakeGraphics::FakeGraphics(Game& owner) : GameGraphics(owner) {
    initGraphics();
}

std::unique_ptr<TextureManager> FakeGraphics::makeTextureManager() {
    return std::make_unique<FakeTextureManager>(*this);
}

void FakeGraphics::drawFrame(Game& g) {
    calls.push_back("drawFrame");
    if (log) log->push_back("drawFrame");
    lastWorldItems = drain(worldRenderList());
    lastGuiItems = drain(guiRenderList());
    lastTexts.clear();
    renderText(*g.text);
    ++framesDrawn;
}

void FakeGraphics::drawTextItem(const TextItem& item) {
    lastTexts.emplace_back(item.text ? item.text : L"");
}

void FakeGraphics::setTransparentColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    calls.push_back("setTransparentColor");
    transparentColor = argb(r, g, b);
}

void FakeGraphics::setTextColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    calls.push_back("setTextColor");
    textColor = argb(r, g, b);
}
