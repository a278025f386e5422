/*
 * Produces repeatable noise in layers: a hash gives lattice corners a value, tileNoise blends four
 * corners, and tileFractal averages octaves of that with falling weights. No state is kept, so
 * equal arguments give equal results.
 */
#include "noise.h"

#include <cmath>

namespace assetgen {

float hash01(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float tileNoise(float x, float y, float cell, int period, std::uint32_t seed) {
    const float fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - ix, ty = fy - iy;
    // The % operator keeps the sign in C++: with period 16, -1 becomes (-1 + 16) % 16 = 15.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    auto corner = [&](int dx, int dy) { return hash01(wrap(ix + dx), wrap(iy + dy), seed); };
    // The curve is flat at both ends, so neighbouring cells join without a crease.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

float tileFractal(float x, float y, float cell, int period, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    // Halving the cell while doubling the period keeps their product: 64 * 16 and 32 * 32 are both
    // 1024. At least one octave must run, or weight stays 0.
    for (int o = 0; o < octaves && cell >= 1.0f; ++o) {
        sum += amplitude * tileNoise(x, y, cell, period, seed + 101u * o);
        weight += amplitude;
        amplitude *= 0.5f;
        cell /= 2;
        period *= 2;
    }
    return sum / weight;
}

}  // namespace assetgen
