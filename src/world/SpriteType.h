#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What all sprites of a kind share: size, textures and named animation states.
struct SpriteType {
    void addTexture(std::int32_t id) { textureIds.push_back(id); }
    // The new state's number is the number of states before the call.
    void addAnimationState(std::wstring name, std::vector<std::int32_t> frames) {
        animationFrames.push_back(std::move(frames));
        stateNames.push_back(std::move(name));
    }

    std::vector<std::vector<std::int32_t>> animationFrames;
    std::vector<std::wstring> stateNames;
    std::int32_t animationPeriod = 0;
    std::vector<std::int32_t> textureIds;
    std::int32_t height = 1;
    std::int32_t width = 1;
};
