/*
 * Computes the outer rectangle of a window from a work area and the extra size of its frame: a
 * client size is chosen first, the frame is added back, and the sum is centred.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

#include "core/GameScreen.h"
#include "platform/PictureArea.h"

namespace {
constexpr LONG gameWidth = gameScreenWidth;
constexpr LONG gameHeight = gameScreenHeight;
}  // namespace

RECT placeWindow(const RECT& workArea, LONG frameWidth, LONG frameHeight) {
    const LONG workWidth = workArea.right - workArea.left;
    const LONG workHeight = workArea.bottom - workArea.top;
    LONG clientWidth = gameWidth;
    LONG clientHeight = gameHeight;
    // With a work area of 1366 x 728 and a frame of 16 x 39, 768 + 39 exceeds 728, so the picture
    // is fitted into 1350 x 689.
    if (clientWidth + frameWidth > workWidth || clientHeight + frameHeight > workHeight) {
        const RECT fitted = pictureArea(workWidth - frameWidth, workHeight - frameHeight);
        // At least one pixel, even when the frame alone fills the work area.
        clientWidth = std::max<LONG>(fitted.right - fitted.left, 1);
        clientHeight = std::max<LONG>(fitted.bottom - fitted.top, 1);
    }
    const LONG width = clientWidth + frameWidth;
    const LONG height = clientHeight + frameHeight;
    // A frame larger than the screen itself keeps its top-left corner, title bar included, on the screen.
    const LONG left = workArea.left + std::max<LONG>((workWidth - width) / 2, 0);
    const LONG top = workArea.top + std::max<LONG>((workHeight - height) / 2, 0);
    return RECT{left, top, left + width, top + height};
}
