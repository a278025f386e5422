// Pixels a device draws: a 32-bit ARGB picture, what is known of its alpha, and the copies made from it once
// for the fast blits of the software path and for a renderer.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "drawing/opaque_runs.h"
#include "picture_bmp.h"
#include "picture_file/picture_budget.h"

namespace compat::detail {

class RenderTarget;

class DevicePicture {
public:
    enum class Coverage { Invisible, SeeThrough, Opaque, Translucent };

    // Decodes a picture's pixels in ARGB8888; null when they cannot be read.
    using PixelSource = std::function<SurfacePtr()>;

    // Takes pixels in ARGB8888.
    explicit DevicePicture(SurfacePtr pixels);
    // A picture of a known size whose pixels are decoded when it is first drawn, and may be given back
    // (`dropPixels`) and decoded again. Pixels that cannot be read, or not at this size, draw nothing.
    DevicePicture(int width, int height, PixelSource source);
    ~DevicePicture();
    DevicePicture(const DevicePicture&) = delete;
    DevicePicture& operator=(const DevicePicture&) = delete;

    // Differs from every other picture's, so a picture made where a destroyed one was is not taken for it.
    std::uint64_t serial() const { return serialNumber; }
    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    // Invisible: every alpha 0 (or pixels that cannot be read); see-through: alpha 0 or 255 only; opaque:
    // every alpha 255.
    Coverage coverage() { return decoded() ? kind : Coverage::Invisible; }

    // True once: when the pixels, read when first drawn or again after they were given back, turned out
    // unreadable just now. The picture is drawn as missing from then on; the call that met it says so.
    bool foundUnreadableNow();

    // The pixels as they are, for SDL's general blits (colour modulation, no blending); null when they
    // cannot be read.
    SDL_Surface* plain() { return decoded() ? pixels.get() : nullptr; }
    // The same pixels, run-length encoded on their first blit: see-through runs are skipped, opaque runs
    // copied. For pictures with see-through parts.
    SDL_Surface* runLengthEncoded();
    // The opaque runs of a see-through picture's rows, found on first use; null when the pixels cannot be
    // read.
    const OpaqueRuns* opaqueRuns();
    // An opaque picture blended at `alpha` over a plain `background`, which it covers entirely: an opaque
    // copy, kept for the last background and level asked for.
    SDL_Surface* over(std::uint32_t background, Uint8 alpha);

    // The picture as a texture of the target's renderer, made on first use; null when the renderer
    // refuses it.
    SDL_Texture* texture(const std::shared_ptr<RenderTarget>& target, SDL_Renderer* renderer);

    // Gives back the decoded pixels and every copy made of them, when they can be decoded again.
    void dropPixels();
    bool holdsPixels() const { return pixels != nullptr; }
    // The device's count of presents when the picture was last drawn, for `dropPixels`.
    unsigned lastDrawn = 0;

    // Where the pixels came from, for the benchmark's record of what is drawn.
    std::wstring origin;
    std::uint32_t originKey = 0;
    std::uint32_t recordId = 0;
    // A picture read from a file holds its part of all pictures' budget while it lives.
    PictureBudgetShare budgetShare;

private:
    // False when there are no pixels and none can be decoded.
    bool decoded() { return pixels || decodeNow(); }
    bool decodeNow();
    void adopt(SurfacePtr decodedPixels);

    std::uint64_t serialNumber;
    PixelSource source;
    bool unreadable = false;
    bool unreadableTold = false;
    int pictureWidth = 0;
    int pictureHeight = 0;
    SurfacePtr pixels;
    Coverage kind = Coverage::Invisible;
    SurfacePtr encoded;
    std::unique_ptr<OpaqueRuns> runs;
    SurfacePtr composed;
    std::uint32_t composedBackground = 0;
    Uint8 composedAlpha = 0;
    SDL_Texture* rendererTexture = nullptr;
    // The renderer's textures die with it: destroyed here only while it lives.
    std::weak_ptr<RenderTarget> textureOwner;
};

}  // namespace compat::detail
