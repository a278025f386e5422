// The Direct3D object: the default adapter's display modes and device creation.
#include <compat/testing.h>
#include <d3d9.h>

#include <map>
#include <vector>

#include "backend.h"
#include "com_object.h"
#include "d3d9_device.h"
#include "drawing/heap_pages.h"

namespace compat::detail {
namespace {

class Direct3D final : public ComObject<IDirect3D9> {
public:
    Direct3D() : machine(backend()) {
        for (const D3DDISPLAYMODE& mode : machine.openAdapter()) modesByFormat[mode.Format].push_back(mode);
    }
    ~Direct3D() override { machine.closeAdapter(); }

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
        if (machine.refusesDevice()) return D3DERR_NOTAVAILABLE;
        return createDevice(focusWindow, *parameters, device);
    }

private:
    const std::vector<D3DDISPLAYMODE>* modesOf(D3DFORMAT format) const {
        const auto found = modesByFormat.find(format);
        return found == modesByFormat.end() ? nullptr : &found->second;
    }

    // The adapter's modes split by format, each in the adapter's order.
    std::map<D3DFORMAT, std::vector<D3DDISPLAYMODE>> modesByFormat;
    Backend& machine;  // the backend that opened the adapter closes it
};

}  // namespace
}  // namespace compat::detail

IDirect3D9* WINAPI Direct3DCreate9(UINT sdkVersion) {
    // A version mismatch returns before anything is set up.
    if (sdkVersion != D3D_SDK_VERSION) return nullptr;
    compat::detail::keepLargeBlocksInMappings();
    return new compat::detail::Direct3D();
}
