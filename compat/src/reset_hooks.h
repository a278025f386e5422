// Each area of the headless machine resets its own state; resetAll calls them all.
#pragma once

namespace compat::detail {
void resetMessageBoxes();
void resetKeys();
}
