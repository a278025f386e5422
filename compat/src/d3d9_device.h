// The Direct3D device: its back buffer, the frame's clear, scene and present, and reset.
#pragma once

#include <compat/testing.h>
#include <d3d9.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "com_object.h"
#include "d3d9_picture.h"
#include "drawing/render_target.h"

namespace compat::detail {

class Device final : public ComObject<IDirect3DDevice9> {
public:
    // Completes the parameters as Direct3D does (zero sizes, unknown format, no back-buffer count).
    static HRESULT create(HWND focusWindow, D3DPRESENT_PARAMETERS& parameters, IDirect3DDevice9** device);

    HRESULT WINAPI TestCooperativeLevel() override;
    HRESULT WINAPI Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT WINAPI Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                           const RGNDATA* dirtyRegion) override;
    HRESULT WINAPI GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                 IDirect3DSurface9** backBuffer) override;
    HRESULT WINAPI BeginScene() override;
    HRESULT WINAPI EndScene() override;
    HRESULT WINAPI Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                         DWORD stencil) override;
    // Recorded only: every picture is drawn at 1 : 1, where the filter changes nothing.
    HRESULT WINAPI SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    // Direct3D's defaults until set: point for the min and mag filters, none for the mip filter.
    DWORD samplerState(DWORD sampler, D3DSAMPLERSTATETYPE type) const;
    // The first sampler's min, mag and mip filters, as the sprite batch reports them at each draw.
    const testing::SamplerFilters& firstSamplerFilters() const { return firstFilters; }

    // Whether the target still exists: false once SDL has destroyed the window.
    bool rendererAlive() const { return target->alive(); }
    // Readies a picture for this device's target; false when the target cannot take it.
    bool preparePicture(DevicePicture& picture) { return target->prepare(picture); }
    // Part of a picture at a back-buffer position, modulated by `color`, blended or copied.
    HRESULT drawPicture(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, D3DCOLOR color,
                        bool blend);
    // Changes whenever the renderer is replaced, so that objects caching SDL textures know theirs are gone.
    unsigned rendererGeneration() const { return generation; }
    // Textures report their life here: a reset is refused while default-pool textures exist.
    void textureCreated(D3DPOOL pool, DevicePicture& picture);
    void textureDestroyed(D3DPOOL pool, DevicePicture& picture);

private:
    Device(SDL_Window* window, std::shared_ptr<RenderTarget> target, const D3DPRESENT_PARAMETERS& parameters);
    // Window mode: the frame is drawn 1 : 1 into a back buffer of the target's, which Present puts into the
    // destination rectangle of the client area with black around it, as a windowed Direct3D present does.
    void fitPictureToWindow();

    SDL_Window* window;  // null in headless mode
    std::shared_ptr<RenderTarget> target;
    D3DPRESENT_PARAMETERS parameters;
    unsigned generation = 0;
    std::map<std::pair<DWORD, D3DSAMPLERSTATETYPE>, DWORD> samplerStates;
    // The first sampler's filters, read at every sprite draw, kept apart from the map.
    static constexpr testing::SamplerFilters defaultFilters{D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_NONE};
    testing::SamplerFilters firstFilters = defaultFilters;
    // Pictures not drawn for a while give their pixels back (those that can decode them again): the menus'
    // full-screen pictures are not held through play.
    void dropPicturesNotDrawn();
    static constexpr unsigned keptUndrawnPresents = 64;
    std::vector<DevicePicture*> pictures;
    unsigned presents = 0;
    int defaultPoolTextures = 0;
    int texturesAlive = 0;
    bool inScene = false;
    bool resetPending = false;
};

HRESULT createDevice(HWND focusWindow, D3DPRESENT_PARAMETERS& parameters, IDirect3DDevice9** device);

}  // namespace compat::detail
