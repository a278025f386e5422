#include "drawing/sdl_renderer_target.h"

#include "d3d9_picture.h"

namespace compat::detail {

SdlRendererTarget::SdlRendererTarget(SDL_Renderer* renderer, SDL_Window* window)
    : renderer(renderer), windowId(SDL_GetWindowID(window)) {}

SdlRendererTarget::~SdlRendererTarget() {
    if (alive()) SDL_DestroyRenderer(renderer);  // also destroys every texture made on it
}

bool SdlRendererTarget::alive() const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    return window && SDL_GetRenderer(window) == renderer;
}

void SdlRendererTarget::fit(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (SDL_RenderTargetSupported(renderer) &&
        (!backBuffer || width != backBufferWidth || height != backBufferHeight)) {
        if (backBuffer) SDL_DestroyTexture(backBuffer);
        backBuffer =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (backBuffer) {
            SDL_SetTextureBlendMode(backBuffer, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(backBuffer,
                                    SDL_ScaleModeLinear);  // only Present scales, and rarely by a whole
        }
        backBufferWidth = width;
        backBufferHeight = height;
    }
    if (backBuffer) {
        drawIntoBackBuffer();
        return;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0 || outputWidth <= 0 ||
        outputHeight <= 0) {
        return;
    }
    SDL_RenderSetScale(renderer, static_cast<float>(outputWidth) / static_cast<float>(width),
                       static_cast<float>(outputHeight) / static_cast<float>(height));
}

void SdlRendererTarget::drawIntoBackBuffer() {
    if (backBuffer && SDL_GetRenderTarget(renderer) != backBuffer) SDL_SetRenderTarget(renderer, backBuffer);
}

bool SdlRendererTarget::prepare(DevicePicture& picture) {
    // A picture not decoded yet becomes a texture when first drawn; here only its size is checked.
    if (!picture.holdsPixels()) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
        return (info.max_texture_width == 0 || picture.width() <= info.max_texture_width) &&
               (info.max_texture_height == 0 || picture.height() <= info.max_texture_height);
    }
    return picture.texture(shared_from_this(), renderer) != nullptr;
}

bool SdlRendererTarget::clear(std::uint32_t color, const SDL_Rect* area) {
    drawIntoBackBuffer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color), static_cast<Uint8>(color >> 24));
    return (area ? SDL_RenderFillRect(renderer, area) : SDL_RenderClear(renderer)) == 0;
}

bool SdlRendererTarget::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at,
                             std::uint32_t color, bool blend) {
    SDL_Texture* texture = picture.texture(shared_from_this(), renderer);
    if (!texture) return false;
    drawIntoBackBuffer();
    const SDL_FRect target{at.x, at.y, static_cast<float>(source.w), static_cast<float>(source.h)};
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(color >> 24));
    return SDL_RenderCopyF(renderer, texture, &source, &target) == 0;
}

void SdlRendererTarget::present(const SDL_Rect* destination) {
    if (!backBuffer) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backBuffer, nullptr, destination);
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, backBuffer);
}

}  // namespace compat::detail
