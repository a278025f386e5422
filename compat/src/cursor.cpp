// The mouse pointer over our windows: cursors read from .cur files, the cursor set, and the show count.
#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include "file_bytes.h"
#include "icon_handle.h"
#include "reset_hooks.h"
#include "wide_text.h"

namespace compat {
namespace {

// The largest image of a cursor file is 256 x 256 pixels, about 270 KB; this holds dozens of them.
constexpr std::size_t largestCursorFile = 16 * 1024 * 1024;

HCURSOR currentCursor = nullptr;
int showCount = 0;  // the pointer shows while the count is 0 or more and a cursor is set

void applyToSdl() {
    if (hostMode() != HostMode::Window || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    detail::IconObject* icon = detail::iconFromHandle(currentCursor);
    if (icon && icon->sdlCursor) SDL_SetCursor(icon->sdlCursor);
    SDL_ShowCursor(icon && showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

namespace detail {
void resetCursor() {
    currentCursor = nullptr;
    showCount = 0;
}
}  // namespace detail

namespace testing {
int cursorShowCount() {
    return showCount;
}
bool cursorFromFileIsSet() {
    return detail::iconFromHandle(currentCursor) != nullptr;
}
}  // namespace testing
}  // namespace compat

HCURSOR WINAPI LoadCursorFromFileW(LPCWSTR lpFileName) {
    using namespace compat;
    if (!lpFileName) return nullptr;
    const auto bytes = detail::readRegularFile(detail::toUtf8(lpFileName), largestCursorFile);
    if (!bytes) return nullptr;
    auto image = detail::readIconFile(bytes->data(), bytes->size(), 32, 32);
    if (!image) return nullptr;

    HCURSOR cursor = detail::addIcon(std::move(*image));
    if (hostMode() == HostMode::Window && SDL_WasInit(SDL_INIT_VIDEO)) {
        detail::IconObject* icon = detail::iconFromHandle(cursor);
        if (SDL_Surface* surface = detail::surfaceOf(icon->image)) {
            icon->sdlCursor = SDL_CreateColorCursor(surface, icon->image.hotspotX, icon->image.hotspotY);
            SDL_FreeSurface(surface);
        }
    }
    return cursor;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    using namespace compat;
    HCURSOR previous = currentCursor;
    currentCursor = hCursor;
    applyToSdl();
    return previous;
}

int WINAPI ShowCursor(BOOL bShow) {
    using namespace compat;
    showCount += bShow ? 1 : -1;
    applyToSdl();
    return showCount;
}
