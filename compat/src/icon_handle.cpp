/*
 * Keeps loaded icons in one list and uses each object's address as its handle. addIcon appends to
 * the list and iconFromHandle searches it, so a handle is good until the reset hook empties the
 * list. surfaceOf stands apart and copies an image's pixels into a new SDL surface.
 */
#include "icon_handle.h"

#include <memory>
#include <vector>

#include "state_reset.h"

namespace compat::detail {
namespace {
std::vector<std::unique_ptr<IconObject>> icons;  // Reset by iconsReset below.
// After the windows and the cursor set that point at them.
ResetHook iconsReset{ResetRound::Held, [] {
                         // IconObject holds its cursor as a plain pointer, so clearing the list
                         // alone would leak it.
                         for (auto& icon : icons) {
                             if (icon->sdlCursor) SDL_FreeCursor(icon->sdlCursor);
                         }
                         icons.clear();
                     }};
}  // namespace

HICON addIcon(IconImage image) {
    // The list holds pointers, so its growth does not move the objects and earlier handles stay
    // valid.
    auto& icon = icons.emplace_back(std::make_unique<IconObject>());
    icon->image = std::move(image);
    return reinterpret_cast<HICON>(icon.get());
}

IconObject* iconFromHandle(HICON handle) {
    for (auto& icon : icons) {
        if (reinterpret_cast<HICON>(icon.get()) == handle) return icon.get();
    }
    return nullptr;
}

SDL_Surface* surfaceOf(const IconImage& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int y = 0; y < image.height; ++y) {
        // Pitch counts bytes and may exceed width * 4, so rows are stepped in bytes before the
        // cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < image.width; ++x)
            row[x] = image.argb[static_cast<std::size_t>(y * image.width + x)];
    }
    return surface;
}

}  // namespace compat::detail
