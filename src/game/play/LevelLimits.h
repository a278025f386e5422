#pragma once

#include <cstddef>
#include <cstdint>

// What a level may ask for, so that a bad setup file cannot make the game allocate gigabytes.
namespace levelLimits {
constexpr std::size_t setupValueCount = 8;
constexpr std::int32_t maxWorldWidth = 100000;  // pixels
constexpr std::int32_t maxWorldHeight = 10000;  // pixels
constexpr std::int32_t maxTileSize = 4096;      // pixels, width and height alike
constexpr std::int32_t maxGridSide = 100000;    // background columns or rows
constexpr std::int64_t maxGridCells = 1000000;  // tiles of one layer
}  // namespace levelLimits
