#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/SpriteManager.h"
#include "world/Viewport.h"
#include "world/WorldLayer.h"

class Game;

// The level being played: layers drawn back to front, the sprites, the level's size and the viewport.
class GameWorld {
public:
    void addLevelFile(std::wstring path) { levelFiles.push_back(std::move(path)); }
    // Fills the world render list, in Playing and PausedMenu only.
    void renderWorld(Game& game);
    // Drops sprites and layers; size and level 0, viewport back at 0, 0. The level files stay.
    void clearWorld(Game& game);

    std::int32_t worldWidth = 0;
    std::int32_t worldHeight = 0;
    std::vector<std::unique_ptr<WorldLayer>> layers;
    SpriteManager spriteManager;
    Viewport viewport;
    std::int32_t currentLevel = 0;
    std::vector<std::wstring> levelFiles;
};
