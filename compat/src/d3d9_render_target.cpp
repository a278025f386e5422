/*
 * Makes and owns the SDL renderer that a device draws with. A window's target is remembered
 * weakly, so devices made for that window share one renderer while something still holds it, and a
 * later request builds a new one. An in-memory target owns its surface as well as the renderer.
 */
#include "d3d9_render_target.h"

#include <map>

namespace compat::detail {

std::shared_ptr<RenderTarget> RenderTarget::forWindow(SDL_Window* window) {
    static std::map<SDL_Window*, std::weak_ptr<RenderTarget>> targets;
    if (auto existing = targets[window].lock()) return existing;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    std::shared_ptr<RenderTarget> target(new RenderTarget(renderer, nullptr, SDL_GetWindowID(window)));
    targets[window] = target;
    return target;
}

std::shared_ptr<RenderTarget> RenderTarget::inMemory(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::shared_ptr<RenderTarget>(new RenderTarget(renderer, surface, 0));
}

bool RenderTarget::alive() const {
    if (windowId == 0) return true;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // The window may have outlived this renderer or been given another, hence the comparison.
    return window && SDL_GetRenderer(window) == sdlRenderer;
}

RenderTarget::~RenderTarget() {
    if (alive()) SDL_DestroyRenderer(sdlRenderer);  // also destroys every texture made on it
    // Freed after the renderer, which draws into this memory.
    if (memory) SDL_FreeSurface(memory);
}

}  // namespace compat::detail
