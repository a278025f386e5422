// Pixels a device draws: a 32-bit ARGB picture, what is known of its alpha, and the copies made from it once
// for the fast blits of the software path and for a renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "picture_bmp.h"

namespace compat::detail {

class RenderTarget;

class DevicePicture {
public:
    enum class Coverage { Invisible, SeeThrough, Opaque, Translucent };

    // Takes pixels in ARGB8888.
    explicit DevicePicture(SurfacePtr pixels);
    ~DevicePicture();
    DevicePicture(const DevicePicture&) = delete;
    DevicePicture& operator=(const DevicePicture&) = delete;

    int width() const { return pixels->w; }
    int height() const { return pixels->h; }
    // Invisible: every alpha 0; see-through: alpha 0 or 255 only; opaque: every alpha 255.
    Coverage coverage() const { return kind; }

    // The pixels as they are, for SDL's general blits (colour modulation, no blending).
    SDL_Surface* plain() const { return pixels.get(); }
    // The same pixels, run-length encoded on their first blit: see-through runs are skipped, opaque runs
    // copied. For pictures with see-through parts.
    SDL_Surface* runLengthEncoded();
    // An opaque picture blended at `alpha` over a plain `background`, which it covers entirely: an opaque
    // copy, kept for the last background and level asked for.
    SDL_Surface* over(std::uint32_t background, Uint8 alpha);

    // The picture as a texture of the target's renderer, made on first use; null when the renderer
    // refuses it.
    SDL_Texture* texture(const std::shared_ptr<RenderTarget>& target, SDL_Renderer* renderer);

    // Where the pixels came from, for the benchmark's record of what is drawn.
    std::wstring origin;
    std::uint32_t originKey = 0;
    std::uint32_t recordId = 0;

private:
    SurfacePtr pixels;
    Coverage kind;
    SurfacePtr encoded;
    SurfacePtr composed;
    std::uint32_t composedBackground = 0;
    Uint8 composedAlpha = 0;
    SDL_Texture* rendererTexture = nullptr;
    // The renderer's textures die with it: destroyed here only while it lives.
    std::weak_ptr<RenderTarget> textureOwner;
};

}  // namespace compat::detail
