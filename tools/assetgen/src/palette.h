#pragma once

#include "canvas.h"

// One palette for the whole game: a mountain range at dusk, cold blues and snow whites with warm evening
// light.
namespace assetgen::palette {

constexpr Rgba kNightSky{34, 40, 92, 255};
constexpr Rgba kDuskSky{62, 60, 128, 255};
constexpr Rgba kDuskGlow{206, 132, 150, 255};
constexpr Rgba kHorizonGold{250, 190, 140, 255};
constexpr Rgba kMist{92, 96, 160, 255};
constexpr Rgba kStar{236, 240, 255, 255};

constexpr Rgba kRockLit{120, 104, 150, 255};
constexpr Rgba kRockShade{52, 50, 100, 255};
constexpr Rgba kSnowLit{255, 222, 214, 255};
constexpr Rgba kSnowShade{150, 160, 214, 255};

constexpr Rgba kSnow{240, 246, 255, 255};
constexpr Rgba kSnowMid{204, 220, 246, 255};
constexpr Rgba kSnowDeep{142, 164, 214, 255};
constexpr Rgba kIceLight{196, 240, 255, 255};
constexpr Rgba kIce{110, 196, 236, 255};
constexpr Rgba kIceDeep{40, 104, 170, 255};

constexpr Rgba kInk{22, 20, 44, 255};
constexpr Rgba kPanel{20, 28, 64, 255};
constexpr Rgba kPanelEdge{150, 200, 245, 255};
constexpr Rgba kWarm{255, 196, 92, 255};
constexpr Rgba kTextLight{240, 246, 255, 255};
constexpr Rgba kTextIce{170, 220, 255, 255};

}  // namespace assetgen::palette
