#pragma once

#include "canvas.h"

namespace assetgen {

// The two snowballs. The game draws each picture from the top-left of its box at its own size.
// bigSnowBall (64-pixel box at y 586..650): the picture is 64 x 128, the ball in the lower half, so it
//   rolls on the floor surface (y 714) right where the standing player character meets it.
// snowBall (128-pixel box at y 450..578): a ball flying at the height of a jumping player character, with
//   powder trailing behind it and its shadow on the snow far below (the picture is 128 x 272).
constexpr int kRollingBallWidth = 64;
constexpr int kRollingBallHeight = 128;
constexpr int kFlyingBallWidth = 128;
constexpr int kFlyingBallHeight = 272;

Canvas drawRollingSnowball();
Canvas drawFlyingSnowball();

// A shaded snowball of radius r at (cx, cy); spin turns its surface marks. Shared with the menu pictures.
void drawSnowballShape(Canvas& canvas, float cx, float cy, float r, float spin);

}  // namespace assetgen
