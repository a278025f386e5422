// Icons and cursors behind their handles (HCURSOR is an HICON): the decoded image, and in window mode the
// SDL cursor made from it.
#pragma once

#include <SDL.h>
#include <windows.h>

#include "icon_file.h"

namespace compat::detail {

struct IconObject {
    IconImage image;
    SDL_Cursor* sdlCursor = nullptr;  // cursors loaded in window mode only
};

// Keeps the image until reset and gives its handle.
HICON addIcon(IconImage image);
IconObject* iconFromHandle(HICON handle);
// A surface of the image for SDL (the caller frees it), or null.
SDL_Surface* surfaceOf(const IconImage& image);

}  // namespace compat::detail
