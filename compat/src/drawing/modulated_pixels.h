// A draw call's colour, alpha and blending set on its picture's pixels while it is blitted, into the frame
// or straight into a window.
#pragma once

#include <SDL.h>

#include "drawing/frame_damage.h"

namespace compat::detail {

class ModulatedPixels {
public:
    ModulatedPixels(SDL_Surface& pixels, const DrawCall& call) : pixels(pixels) {
        SDL_GetSurfaceBlendMode(&pixels, &mode);
        SDL_SetSurfaceColorMod(&pixels, static_cast<Uint8>(call.color >> 16),
                               static_cast<Uint8>(call.color >> 8), static_cast<Uint8>(call.color));
        SDL_SetSurfaceAlphaMod(&pixels, static_cast<Uint8>(call.color >> 24));
        SDL_SetSurfaceBlendMode(&pixels, call.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    ~ModulatedPixels() {
        SDL_SetSurfaceColorMod(&pixels, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(&pixels, 255);
        SDL_SetSurfaceBlendMode(&pixels, mode);
    }
    ModulatedPixels(const ModulatedPixels&) = delete;
    ModulatedPixels& operator=(const ModulatedPixels&) = delete;

private:
    SDL_Surface& pixels;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
};

}  // namespace compat::detail
