// The game's cursors as SDL colour cursors over our windows.
#include <SDL.h>

#include "backends/window/window_backend.h"
#include "icon_handle.h"

namespace compat::detail {

void WindowBackend::prepareCursor(IconObject& cursor) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_Surface* surface = surfaceOf(cursor.image)) {
        cursor.sdlCursor = SDL_CreateColorCursor(surface, cursor.image.hotspotX, cursor.image.hotspotY);
        // SDL's cursor keeps its own copy of the pixels, so the surface can go whether or not the
        // cursor was made.
        SDL_FreeSurface(surface);
    }
}

void WindowBackend::showCursor(const IconObject* cursor, bool shown) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Without an SDL cursor to set, the last one set stays current and only its visibility
    // changes.
    if (cursor && cursor->sdlCursor) SDL_SetCursor(cursor->sdlCursor);
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace compat::detail
