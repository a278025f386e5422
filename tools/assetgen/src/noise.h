#pragma once

#include <cstdint>

namespace assetgen {

// Deterministic pseudo-random values from integer coordinates: the same on every run and platform.
float hash01(int x, int y, std::uint32_t seed);

// Smooth value noise in 0..1 with feature size `cell`, repeating every `period` cells in both directions,
// so that textures built from it tile without seams.
float tileNoise(float x, float y, float cell, int period, std::uint32_t seed);

// A few octaves of tileNoise; `cell` must divide the picture size for the result to tile.
float tileFractal(float x, float y, float cell, int period, int octaves, std::uint32_t seed);

}  // namespace assetgen
