#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// One sound file the game reads, by its path relative to the game folder.
struct Sound {
    std::string path;
    std::vector<std::int16_t> samples;  // mono, kSampleRate
    bool loops = false;                 // music: its end joins its start without a seam
};

// The six effects and the two music loops. Effects peak at -3 dBFS and the music at -12 dBFS, so that an
// effect over the music stays audible and the two together stay under full scale.
std::vector<Sound> makeAllSounds();

}  // namespace assetgen
