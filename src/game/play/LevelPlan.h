#pragma once

#include <cstdint>
#include <vector>

#include "game/play/LevelLimits.h"

// What the setup file asks for, by name: its eight values in their order.
struct LevelPlan {
    std::int32_t worldWidth = 0;
    std::int32_t worldHeight = 0;
    std::int32_t backgroundColumns = 0;
    std::int32_t backgroundRows = 0;
    std::int32_t backgroundTileWidth = 0;
    std::int32_t backgroundTileHeight = 0;
    std::int32_t floorTileWidth = 0;
    std::int32_t floorTileHeight = 0;

    std::int64_t backgroundCells() const { return std::int64_t{backgroundColumns} * backgroundRows; }
    std::int32_t floorColumns() const { return worldWidth / floorTileWidth; }
    std::int32_t floorRows() const { return worldHeight / floorTileHeight; }
    std::int64_t floorCells() const { return std::int64_t{floorColumns()} * floorRows(); }
};

// The plan the setup file's values give; the values must hold levelLimits::setupValueCount of them.
inline LevelPlan levelPlanOf(const std::vector<std::int32_t>& setup) {
    return LevelPlan{setup[0], setup[1], setup[2], setup[3], setup[4], setup[5], setup[6], setup[7]};
}
