#include "d3d9_picture.h"

#include "d3d9_render_target.h"

namespace compat::detail {
namespace {

DevicePicture::Coverage coverageOf(SDL_Surface& pixels) {
    // Branch-free over every pixel, so that the compiler can take several at a time.
    std::uint32_t allBits = 0xFF;
    std::uint32_t anyBits = 0;
    std::uint32_t partial = 0;
    const auto* rows = static_cast<const unsigned char*>(pixels.pixels);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            allBits &= alpha;
            anyBits |= alpha;
            partial |= static_cast<std::uint32_t>(alpha - 1u < 254u);
        }
    }
    if (partial) return DevicePicture::Coverage::Translucent;
    if (anyBits == 0) return DevicePicture::Coverage::Invisible;
    return allBits == 0xFF ? DevicePicture::Coverage::Opaque : DevicePicture::Coverage::SeeThrough;
}

SurfacePtr sharing(SDL_Surface& pixels) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.w, pixels.h, 32, pixels.pitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr blankLike(const SDL_Surface& pixels) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace

DevicePicture::DevicePicture(SurfacePtr pixels) : pixels(std::move(pixels)) {
    kind = coverageOf(*this->pixels);
    // An opaque picture blended or copied gives the same pixels; the copy is the fast one.
    SDL_SetSurfaceBlendMode(this->pixels.get(),
                            kind == Coverage::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

DevicePicture::~DevicePicture() {
    if (const auto owner = textureOwner.lock(); owner && owner->alive()) SDL_DestroyTexture(rendererTexture);
}

SDL_Surface* DevicePicture::runLengthEncoded() {
    if (!encoded) {
        encoded = sharing(*pixels);
        if (!encoded) return nullptr;
        SDL_SetSurfaceBlendMode(encoded.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(encoded.get(), 1);
    }
    return encoded.get();
}

SDL_Surface* DevicePicture::withAlpha(Uint8 alpha) {
    if (faded && fadedAlpha == alpha) return faded.get();
    if (!faded) faded = blankLike(*pixels);
    if (!faded) return nullptr;
    const auto* from = static_cast<const unsigned char*>(pixels->pixels);
    auto* to = static_cast<unsigned char*>(faded->pixels);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(from + std::ptrdiff_t{y} * pixels->pitch);
        auto* target = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t{y} * faded->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            const std::uint32_t scaled = (source[x] >> 24) * alpha / 255;
            target[x] = (source[x] & 0x00FFFFFFu) | (scaled << 24);
        }
    }
    SDL_SetSurfaceBlendMode(faded.get(), SDL_BLENDMODE_BLEND);
    fadedAlpha = alpha;
    return faded.get();
}

SDL_Surface* DevicePicture::over(std::uint32_t background, Uint8 alpha) {
    if (composedRuns && composedBackground == background && composedAlpha == alpha) return composedRuns.get();
    composedRuns.reset();
    if (!composed) composed = blankLike(*pixels);
    if (!composed) return nullptr;
    // Made by SDL's own modulated blend, so the copy matches the picture blended over a cleared frame.
    SDL_FillRect(composed.get(), nullptr, background);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(pixels.get(), &mode);
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(pixels.get(), alpha);
    const bool blended = SDL_BlitSurface(pixels.get(), nullptr, composed.get(), nullptr) == 0;
    SDL_SetSurfaceAlphaMod(pixels.get(), 255);
    SDL_SetSurfaceBlendMode(pixels.get(), mode);
    if (!blended) {
        composed.reset();
        return nullptr;
    }
    // Opaque: blitted as runs, which SDL copies through the cache.
    composedRuns = sharing(*composed);
    if (!composedRuns) return nullptr;
    SDL_SetSurfaceBlendMode(composedRuns.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(composedRuns.get(), 1);
    composedBackground = background;
    composedAlpha = alpha;
    return composedRuns.get();
}

SDL_Texture* DevicePicture::texture(const std::shared_ptr<RenderTarget>& target, SDL_Renderer* renderer) {
    if (rendererTexture && textureOwner.lock() == target) return rendererTexture;
    if (const auto owner = textureOwner.lock(); owner && owner->alive()) SDL_DestroyTexture(rendererTexture);
    rendererTexture = SDL_CreateTextureFromSurface(renderer, pixels.get());
    textureOwner = rendererTexture ? target : nullptr;
    if (rendererTexture) SDL_SetTextureBlendMode(rendererTexture, SDL_BLENDMODE_BLEND);
    return rendererTexture;
}

}  // namespace compat::detail
