// Where a device draws: an SDL renderer on the game window, or in headless mode SDL's software renderer into
// a surface of the back buffer's size.
#pragma once

#include <SDL.h>

#include <memory>

namespace compat::detail {

class RenderTarget {
public:
    // One renderer per window (SDL allows no second one), shared by every device made for it.
    static std::shared_ptr<RenderTarget> forWindow(SDL_Window* window);
    static std::shared_ptr<RenderTarget> inMemory(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return sdlRenderer; }
    // False once SDL has destroyed the renderer with its window (or with SDL itself), and every texture
    // made on it along with it.
    bool alive() const;
    // The drawn pixels in headless mode, null for a window.
    SDL_Surface* surface() const { return memory; }

private:
    RenderTarget(SDL_Renderer* renderer, SDL_Surface* memory, Uint32 windowId)
        : sdlRenderer(renderer), memory(memory), windowId(windowId) {}

    SDL_Renderer* sdlRenderer;
    SDL_Surface* memory;
    Uint32 windowId;  // 0 in headless mode
};

}  // namespace compat::detail
