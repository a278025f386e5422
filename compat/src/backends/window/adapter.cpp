// The adapter under the window backend's devices: the first display's modes, and the game window a device
// draws into.
#include <SDL.h>
#include <d3d9.h>

#include <vector>

#include "backends/window/window_backend.h"
#include "drawing/render_target.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

D3DFORMAT formatOfSdlMode(Uint32 pixelFormat) {
    switch (pixelFormat) {
        case SDL_PIXELFORMAT_RGB565:
            return D3DFMT_R5G6B5;
        case SDL_PIXELFORMAT_RGB555:
            return D3DFMT_X1R5G5B5;
        case SDL_PIXELFORMAT_ARGB2101010:
            return D3DFMT_A2R10G10B10;
        default:
            return SDL_BITSPERPIXEL(pixelFormat) >= 24 ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
    }
}

std::vector<D3DDISPLAYMODE> modesOfFirstDisplay() {
    std::vector<D3DDISPLAYMODE> modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        const D3DFORMAT format = formatOfSdlMode(mode.format);
        if (format == D3DFMT_UNKNOWN) continue;
        modes.push_back({static_cast<UINT>(mode.w), static_cast<UINT>(mode.h),
                         static_cast<UINT>(mode.refresh_rate), format});
    }
    return modes;
}

// Each adapter opened holds the video system up until it is closed; one that could not start it holds
// nothing.
// Kept through resets: the adapters counted outlive a test's reset, as the game's own do.
int adaptersOpen = 0;

}  // namespace

std::vector<D3DDISPLAYMODE> WindowBackend::openAdapter() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    ++adaptersOpen;
    return modesOfFirstDisplay();
}

void WindowBackend::closeAdapter() {
    if (adaptersOpen == 0) return;
    --adaptersOpen;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HRESULT WindowBackend::deviceWindow(HWND focusWindow, const D3DPRESENT_PARAMETERS& parameters,
                                    SDL_Window*& window) {
    // A full-screen device would need the display mode switched; the game only ever runs windowed.
    if (!parameters.Windowed) return D3DERR_NOTAVAILABLE;
    window = sdlWindowFromHandle(parameters.hDeviceWindow ? parameters.hDeviceWindow : focusWindow);
    return window ? D3D_OK : D3DERR_INVALIDCALL;
}

// An accelerated SDL renderer on the window, or SDL surfaces blitted into it where the renderer would only be
// a software rasteriser (drawing/render_target.cpp decides).
std::shared_ptr<RenderTarget> WindowBackend::deviceTarget(SDL_Window* window, int width, int height) {
    return window ? RenderTarget::forWindow(window, width, height) : nullptr;
}

}  // namespace compat::detail
