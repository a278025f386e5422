#pragma once

#include <string>
#include <vector>

#include "graphics/GameGraphics.h"
#include "graphics/RenderList.h"
#include "support/FakeTextureManager.h"

// A graphics service that keeps real render lists and texture managers and records what a frame draws.
class FakeGraphics : public GameGraphics {
public:
    explicit FakeGraphics(Game& game);

    std::unique_ptr<TextureManager> makeTextureManager() override;
    std::int32_t backBufferHeight() override { return 768; }
    std::int32_t backBufferWidth() override { return 1024; }
    std::int32_t startUp(void*, bool) override { return 0; }
    std::int32_t makeFont(std::int32_t) override { return 0; }
    void recreateDevice() override {}
    void drawFrame(Game& game) override;
    void drawTextItem(const TextItem& item) override;
    void setTransparentColor(std::int32_t r, std::int32_t g, std::int32_t b) override;
    void setTextColor(std::int32_t r, std::int32_t g, std::int32_t b) override;
    void releaseAll() override {
        ++releaseCount;
        if (log) log->push_back("releaseAll");
    }

    FakeTextureManager& guiTextures() { return static_cast<FakeTextureManager&>(guiTextureManager()); }
    FakeTextureManager& worldTextures() { return static_cast<FakeTextureManager&>(worldTextureManager()); }

    // What the last drawn frame held, list by list, and the texts drawn.
    std::vector<RenderItem> lastWorldItems;
    std::vector<RenderItem> lastGuiItems;
    std::vector<std::wstring> lastTexts;
    int framesDrawn = 0;
    int releaseCount = 0;
    std::int32_t transparentColor = 0;
    std::int32_t textColor = 0;
    // Every call a test may want to see in order ("setTextColor", "setTransparentColor", "drawFrame").
    std::vector<std::string> calls;
    // When set, drawFrame and releaseAll are also written here, to show their place among the other services.
    std::vector<std::string>* log = nullptr;
};
