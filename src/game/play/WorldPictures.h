#pragma once

#include <array>
#include <cstdint>

// The world's pictures by name. Level loading registers them first and in this order, so a picture's id is
// its place here: the design files' background cells name these ids, and the floor's codes 4 to 6 and the
// snowballs use them.
enum class WorldPicture : std::int32_t {
    MountainBackground,
    IceBackground,
    MountainBackground2,
    IceBackground2,
    Snow,
    Ice,
    Blank,
    BigSnowball,
    SmallSnowball,
};

inline constexpr std::array<const wchar_t*, 9> worldPicturePaths = {
    L"textures/world/tiles/mountanBackground.bmp",
    L"textures/world/tiles/iceBackground.bmp",
    L"textures/world/tiles/mountanBackground2.bmp",
    L"textures/world/tiles/iceBackground2.bmp",
    L"textures/world/tiles/snow.bmp",
    L"textures/world/tiles/ice.bmp",
    L"textures/world/tiles/blank.bmp",
    L"textures/world/particles/bigSnowBall.bmp",
    L"textures/world/particles/snowBall.bmp",
};

// The world texture id the picture gets on every load.
constexpr std::int32_t worldPictureId(WorldPicture picture) {
    return static_cast<std::int32_t>(picture);
}
