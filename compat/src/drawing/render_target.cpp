#include "drawing/render_target.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "drawing/remembered_renderer.h"
#include "drawing/sdl_renderer_target.h"
#include "drawing/software_target.h"

namespace compat::detail {
namespace {

// Mesa's software rasterisers, as on a machine without a GPU, in a virtual machine or over remote desktop.
bool rasterisedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return false;
    // glGetString(GL_RENDERER) of the context the renderer has made current.
    constexpr unsigned glRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(glRendererName) : nullptr;
    if (!text) return false;
    std::string glRenderer(reinterpret_cast<const char*>(text));
    std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (glRenderer.find(software) != std::string::npos) return true;
    }
    return false;
}

// The window's own framebuffer, blitted into by SoftwareTarget.
std::shared_ptr<RenderTarget> surfaceTarget(SDL_Window* window, int width, int height) {
    // X11's own framebuffer, not one drawn again through the same software rasteriser.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SoftwareTarget::create(window, width, height);
}

std::shared_ptr<RenderTarget> makeWindowTarget(SDL_Window* window, int width, int height) {
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // A machine that had only a software rasteriser, with nothing changed since that could bring another,
    // does not load it again to find out (see remembered_renderer.h).
    const std::string fingerprint = driverChosen ? std::string() : rendererFingerprint();
    if (rememberedSoftwareRenderer(fingerprint) == true) {
        if (auto target = surfaceTarget(window, width, height)) return target;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && (driverChosen || !rasterisedInSoftware(renderer))) {
        rememberSoftwareRenderer(fingerprint, false);
        return std::make_shared<SdlRendererTarget>(renderer, window);
    }
    const bool foundSoftware = renderer != nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (driverChosen) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        return renderer ? std::make_shared<SdlRendererTarget>(renderer, window) : nullptr;
    }
    // A renderer that could not be made at all is not remembered: that may pass.
    if (foundSoftware) rememberSoftwareRenderer(fingerprint, true);
    return surfaceTarget(window, width, height);
}

}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::forWindow(SDL_Window* window, int width, int height) {
    // Kept through resets: weak, each gone with its window.
    static std::map<SDL_Window*, std::weak_ptr<RenderTarget>> targets;
    if (auto existing = targets[window].lock(); existing && existing->alive()) return existing;
    std::shared_ptr<RenderTarget> target = makeWindowTarget(window, width, height);
    if (target) targets[window] = target;
    return target;
}

void RenderTarget::pictureGone(const DevicePicture& picture) {
    SoftwareTarget::pictureGoingEverywhere(picture);
    SdlRendererTarget::pictureGoingEverywhere(picture);
}

void RenderTarget::repaintWindows() {
    WindowPresenter::repaintAll();
    SdlRendererTarget::repaintAll();
}

std::shared_ptr<RenderTarget> RenderTarget::inMemory(int width, int height) {
    return SoftwareTarget::create(nullptr, width, height);
}

}  // namespace compat::detail
