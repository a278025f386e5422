#include "backends/window/window_backend.h"

#include <SDL.h>

namespace compat::detail {

WindowBackend& windowBackend() {
    // Kept through resets: its state is declared in its files, each piece with its reset.
    static WindowBackend instance;
    return instance;
}

// SDL's tick count is 32 bits and wraps like the Windows clock.
DWORD WindowBackend::millis() {
    return static_cast<DWORD>(SDL_GetTicks());
}
void WindowBackend::sleep(DWORD millis) {
    SDL_Delay(millis);
}

}  // namespace compat::detail
