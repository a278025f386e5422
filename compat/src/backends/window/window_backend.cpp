#include "backends/window/window_backend.h"

#include <SDL.h>

#include "drawing/render_target.h"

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

// A reset may come with a new window surface or mode: the next frame is shown whole.
void WindowBackend::deviceWasReset(bool) {
    RenderTarget::repaintWindows();
}

}  // namespace compat::detail
