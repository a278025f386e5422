// Each area of the headless machine resets its own state; resetAll calls them all.
#pragma once

namespace compat::detail {
void resetMessageBoxes();
// --- Window and input ---
void resetKeys();
void resetPointer();
void resetCursor();
void resetIcons();
void resetMessageQueue();
void resetWindowCreation();
void resetWindows();
void resetWindowClasses();
// --- Game controllers ---
void resetVirtualPads();
void resetControllerSlots();
// --- Time ---
void resetTime();
// --- Direct3D ---
void resetDirect3D();
// --- end of Direct3D ---
// --- Sound ---
void resetSound();
}  // namespace compat::detail
