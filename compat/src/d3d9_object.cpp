// The Direct3D object: the default adapter's display modes and device creation.
#include <SDL.h>
#include <compat/testing.h>
#include <d3d9.h>

#include <map>
#include <vector>

#include "com_object.h"
#include "d3d9_device.h"
#include "headless_display.h"
#include "heap_pages.h"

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

class Direct3D final : public ComObject<IDirect3D9> {
public:
    Direct3D() {
        std::vector<D3DDISPLAYMODE> modes;
        if (hostMode() == HostMode::Headless) {
            modes = headlessDisplay().modes;
        } else {
            videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            if (videoUp) modes = modesOfFirstDisplay();
        }
        for (const D3DDISPLAYMODE& mode : modes) modesByFormat[mode.Format].push_back(mode);
    }
    ~Direct3D() override {
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    UINT WINAPI GetAdapterModeCount(UINT adapter, D3DFORMAT format) override {
        if (adapter != D3DADAPTER_DEFAULT) return 0;
        const std::vector<D3DDISPLAYMODE>* ofFormat = modesOf(format);
        return ofFormat ? static_cast<UINT>(ofFormat->size()) : 0;
    }

    // Callers walk every index: each call looks its mode up directly, so the walk stays linear.
    HRESULT WINAPI EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT index,
                                    D3DDISPLAYMODE* mode) override {
        if (adapter != D3DADAPTER_DEFAULT || !mode) return D3DERR_INVALIDCALL;
        const std::vector<D3DDISPLAYMODE>* ofFormat = modesOf(format);
        if (!ofFormat || index >= ofFormat->size()) return D3DERR_INVALIDCALL;
        *mode = (*ofFormat)[index];
        return D3D_OK;
    }

    HRESULT WINAPI CreateDevice(UINT adapter, D3DDEVTYPE, HWND focusWindow, DWORD,
                                D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override {
        if (!device) return D3DERR_INVALIDCALL;
        *device = nullptr;
        if (adapter != D3DADAPTER_DEFAULT || !parameters) return D3DERR_INVALIDCALL;
        if (hostMode() == HostMode::Headless && headlessDisplay().failDeviceCreation)
            return D3DERR_NOTAVAILABLE;
        return createDevice(focusWindow, *parameters, device);
    }

private:
    const std::vector<D3DDISPLAYMODE>* modesOf(D3DFORMAT format) const {
        const auto found = modesByFormat.find(format);
        return found == modesByFormat.end() ? nullptr : &found->second;
    }

    // The adapter's modes split by format, each in the adapter's order.
    std::map<D3DFORMAT, std::vector<D3DDISPLAYMODE>> modesByFormat;
    bool videoUp = false;
};

}  // namespace
}  // namespace compat::detail

IDirect3D9* WINAPI Direct3DCreate9(UINT sdkVersion) {
    if (sdkVersion != D3D_SDK_VERSION) return nullptr;
    compat::detail::keepLargeBlocksInMappings();
    return new compat::detail::Direct3D();
}
