// Drawing through an accelerated SDL renderer on the game window.
#pragma once

#include "drawing/render_target.h"

namespace compat::detail {

class SdlRendererTarget final : public RenderTarget {
public:
    SdlRendererTarget(SDL_Renderer* renderer, SDL_Window* window);
    ~SdlRendererTarget() override;

    bool alive() const override;
    void fit(int width, int height) override;
    bool prepare(DevicePicture& picture) override;
    bool clear(std::uint32_t color, const SDL_Rect* area) override;
    bool draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
              bool blend) override;
    void present(const SDL_Rect* destination) override;

private:
    void drawIntoBackBuffer();

    SDL_Renderer* renderer;
    Uint32 windowId;
    // The frame is drawn 1 : 1 into a texture of the back buffer's size; null where the renderer cannot
    // draw into textures, and the frame is then stretched over the whole client area.
    SDL_Texture* backBuffer = nullptr;
    int backBufferWidth = 0;
    int backBufferHeight = 0;
};

}  // namespace compat::detail
