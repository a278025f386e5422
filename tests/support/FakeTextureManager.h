#pragma once

#include <set>
#include <string>
#include <vector>

#include "graphics/TextureManager.h"

// A texture registry whose loads succeed, except for the paths a test says fail.
class FakeTextureManager : public TextureManager {
public:
    explicit FakeTextureManager(GameGraphics& graphics) : TextureManager(graphics) {}

    void clearTextures() override { texturePaths.clear(); }
    std::int32_t loadTexture(const std::wstring& path) override;
    void reloadTextures() override { ++reloadCount; }

    std::set<std::wstring> failingPaths;
    std::vector<std::wstring> loadCalls;  // every path asked for, in order
    int reloadCount = 0;
};
