/*
 * Carries out a Direct3D 9 device's calls on a render target supplied by the backend, which draws
 * into a window or into memory. Creation and reset first fill in the present parameters, since the
 * target, the picture's fit and the back buffer's description take their size from them. A frame
 * is cleared, drawn and then presented outside any scene. The count of presents serves as the
 * clock that tells which pictures have gone undrawn. A refused reset leaves a flag that blocks
 * presenting until a later reset succeeds.
 */
#include "d3d9_device.h"

#include <compat/testing.h>

#include <algorithm>

#include "backend.h"
#include "drawing/draw_recording.h"
#include "drawing/heap_pages.h"

namespace compat::detail {
namespace {

constexpr UINT headlessWidth = 1024;
constexpr UINT headlessHeight = 768;

// The back buffer of the swap chain; only its description is ever asked for.
class BackBuffer final : public ComObject<IDirect3DSurface9> {
public:
    // Keeps a copy of the description, so a surface handed out earlier still reports the old size
    // after a reset.
    explicit BackBuffer(const D3DSURFACE_DESC& desc) : desc(desc) {}
    HRESULT WINAPI GetDesc(D3DSURFACE_DESC* out) override {
        if (!out) return D3DERR_INVALIDCALL;
        *out = desc;
        return D3D_OK;
    }

private:
    D3DSURFACE_DESC desc;
};

// Fills in only the fields left at zero or unknown and keeps the rest. Width and height are
// handled separately: without a window, a request of 0 x 600 becomes 1024 x 600.
void completeParameters(D3DPRESENT_PARAMETERS& parameters, SDL_Window* window) {
    if (parameters.BackBufferWidth == 0 || parameters.BackBufferHeight == 0) {
        int width = static_cast<int>(headlessWidth);
        int height = static_cast<int>(headlessHeight);
        if (window) SDL_GetWindowSize(window, &width, &height);
        if (parameters.BackBufferWidth == 0) parameters.BackBufferWidth = static_cast<UINT>(width);
        if (parameters.BackBufferHeight == 0) parameters.BackBufferHeight = static_cast<UINT>(height);
    }
    if (parameters.BackBufferFormat == D3DFMT_UNKNOWN) parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    if (parameters.BackBufferCount == 0) parameters.BackBufferCount = 1;
}

// Needs completed parameters: a size still at zero would be passed to the backend as it is.
std::shared_ptr<RenderTarget> makeTarget(SDL_Window* window, const D3DPRESENT_PARAMETERS& parameters) {
    return backend().deviceTarget(window, static_cast<int>(parameters.BackBufferWidth),
                                  static_cast<int>(parameters.BackBufferHeight));
}

}  // namespace

HRESULT createDevice(HWND focusWindow, D3DPRESENT_PARAMETERS& parameters, IDirect3DDevice9** device) {
    return Device::create(focusWindow, parameters, device);
}

HRESULT Device::create(HWND focusWindow, D3DPRESENT_PARAMETERS& parameters, IDirect3DDevice9** device) {
    SDL_Window* window = nullptr;
    if (const HRESULT found = backend().deviceWindow(focusWindow, parameters, window); found != D3D_OK)
        return found;
    // The caller's own structure is completed here, so it keeps the filled-in values even when no
    // target can be made below.
    completeParameters(parameters, window);
    std::shared_ptr<RenderTarget> target = makeTarget(window, parameters);
    if (!target) return D3DERR_NOTAVAILABLE;
    // The new object starts with one reference, which passes to the caller through `device`.
    auto* created = new Device(window, std::move(target), parameters);
    created->fitPictureToWindow();
    backend().deviceWasReset(true);
    *device = created;
    return D3D_OK;
}

Device::Device(SDL_Window* window, std::shared_ptr<RenderTarget> target,
               const D3DPRESENT_PARAMETERS& parameters)
    : window(window), target(std::move(target)), parameters(parameters) {}

void Device::fitPictureToWindow() {
    // A target in memory already got its size when it was made.
    if (!window) return;
    target->fit(static_cast<int>(parameters.BackBufferWidth), static_cast<int>(parameters.BackBufferHeight));
}

// Keeps a bare pointer to the picture, so the texture must report its destruction, with the same
// pool, before the picture goes. Counting from the current present keeps a new picture from
// looking long undrawn.
void Device::textureCreated(D3DPOOL pool, DevicePicture& picture) {
    ++texturesAlive;
    if (pool == D3DPOOL_DEFAULT) ++defaultPoolTextures;
    picture.lastDrawn = presents;
    pictures.push_back(&picture);
}

void Device::textureDestroyed(D3DPOOL pool, DevicePicture& picture) {
    --texturesAlive;
    if (pool == D3DPOOL_DEFAULT) --defaultPoolTextures;
    std::erase(pictures, &picture);
}

void Device::dropPicturesNotDrawn() {
    for (DevicePicture* picture : pictures) {
        // Runs once every 64 presents, so a picture goes between 65 and 128 presents after its
        // last draw: one last drawn at 63 is dropped at 128, one last drawn at 64 only at 192. The
        // unsigned subtraction stays right when the counter wraps.
        if (presents - picture->lastDrawn > keptUndrawnPresents) picture->dropPixels();
    }
}

HRESULT Device::TestCooperativeLevel() {
    // The backend's condition comes first; a pending reset shows only while the backend reports no
    // trouble of its own.
    if (const HRESULT condition = backend().deviceCondition(); condition != D3D_OK) return condition;
    return resetPending ? D3DERR_DEVICENOTRESET : D3D_OK;
}

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* newParameters) {
    if (!newParameters) return D3DERR_INVALIDCALL;
    // Only a lost device stops here, with nothing changed; any other condition lets the reset go
    // on.
    if (backend().deviceCondition() == D3DERR_DEVICELOST) return D3DERR_DEVICELOST;
    // Works on a copy, so a refused reset leaves both the caller's structure and the device's
    // parameters as they were.
    D3DPRESENT_PARAMETERS wanted = *newParameters;
    completeParameters(wanted, window);
    const bool resized = wanted.BackBufferWidth != parameters.BackBufferWidth ||
                         wanted.BackBufferHeight != parameters.BackBufferHeight;
    // As Direct3D: no reset while default-pool resources exist. A back buffer in memory of a new size is a
    // new renderer, which would take every texture with it.
    const bool inMemory = window == nullptr;
    const bool refused = defaultPoolTextures > 0 || backend().refusesReset() ||
                         (inMemory && resized && texturesAlive > 0) || inScene;
    if (refused) {
        // From now on TestCooperativeLevel asks for a reset and Present fails, until a Reset gets
        // through.
        resetPending = true;
        backend().deviceWasReset(false);
        return D3DERR_INVALIDCALL;
    }
    if (inMemory && resized) {
        // The new target is made before the old one is let go, so on failure the device still has
        // a target that matches its parameters.
        std::shared_ptr<RenderTarget> replacement = makeTarget(nullptr, wanted);
        if (!replacement) return D3DERR_OUTOFVIDEOMEMORY;
        target = std::move(replacement);
        ++generation;
    }
    parameters = wanted;
    *newParameters = wanted;
    // No picture of this device is left: a good moment to give the freed pages back.
    returnFreeHeapPages();
    // Must follow the assignment of the parameters, whose size it reads. A window keeps its target
    // through a reset and is only fitted anew.
    fitPictureToWindow();
    samplerStates.clear();  // a reset brings every state back to its default
    firstFilters = defaultFilters;
    resetPending = false;
    backend().deviceWasReset(true);
    return D3D_OK;
}

HRESULT Device::Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                        const RGNDATA* dirtyRegion) {
    // The whole back buffer to the device's own window, anywhere in its client area when windowed.
    if (backend().callFails(testing::FailingCall::Present)) return D3DERR_INVALIDCALL;
    if (sourceRect || destWindowOverride || dirtyRegion) return D3DERR_INVALIDCALL;
    // As Direct3D: a rectangle only for a copying swap chain.
    if (destRect && (parameters.SwapEffect != D3DSWAPEFFECT_COPY || destRect->right <= destRect->left ||
                     destRect->bottom <= destRect->top)) {
        return D3DERR_INVALIDCALL;
    }
    // A refused reset counts as a lost device here too, through the pending flag.
    if (TestCooperativeLevel() != D3D_OK || !rendererAlive()) return D3DERR_DEVICELOST;
    if (inScene) return D3DERR_INVALIDCALL;
    recordPresent();
    if (destRect) {
        const SDL_Rect area{destRect->left, destRect->top, destRect->right - destRect->left,
                            destRect->bottom - destRect->top};
        target->present(&area);
    } else {
        target->present(nullptr);  // the whole client area
    }
    // Counts successful calls only; the early returns above leave the clock of undrawn pictures
    // alone.
    if (++presents % keptUndrawnPresents == 0) dropPicturesNotDrawn();
    return D3D_OK;
}

HRESULT Device::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                              IDirect3DSurface9** backBuffer) {
    if (!backBuffer) return D3DERR_INVALIDCALL;
    *backBuffer = nullptr;
    // Completed parameters have at least one back buffer, so index 0 passes this check.
    if (swapChain != 0 || index >= parameters.BackBufferCount || type != D3DBACKBUFFER_TYPE_MONO) {
        return D3DERR_INVALIDCALL;
    }
    // The description is built from the current parameters at each call, and each call makes a new
    // surface that the caller must release. It is not counted among the default-pool textures, so
    // holding one does not block a reset.
    D3DSURFACE_DESC desc{};
    desc.Format = parameters.BackBufferFormat;
    desc.Type = D3DRTYPE_SURFACE;
    desc.Usage = D3DUSAGE_RENDERTARGET;
    desc.Pool = D3DPOOL_DEFAULT;
    desc.MultiSampleType = parameters.MultiSampleType;
    desc.MultiSampleQuality = parameters.MultiSampleQuality;
    desc.Width = parameters.BackBufferWidth;
    desc.Height = parameters.BackBufferHeight;
    *backBuffer = new BackBuffer(desc);
    return D3D_OK;
}

HRESULT Device::BeginScene() {
    // Scenes do not nest: a second BeginScene fails and leaves the first one open.
    if (inScene || backend().callFails(testing::FailingCall::BeginScene)) return D3DERR_INVALIDCALL;
    inScene = true;
    return D3D_OK;
}

HRESULT Device::EndScene() {
    if (!inScene || backend().callFails(testing::FailingCall::EndScene)) return D3DERR_INVALIDCALL;
    inScene = false;
    return D3D_OK;
}

HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float, DWORD) {
    if (backend().callFails(testing::FailingCall::Clear)) return D3DERR_INVALIDCALL;
    // There is no depth or stencil buffer to clear.
    if (flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) return D3DERR_INVALIDCALL;
    // The count and the rectangles must come together: a count without a list, or a list with a
    // count of 0, is refused.
    if ((count > 0) != (rects != nullptr)) return D3DERR_INVALIDCALL;
    if (!(flags & D3DCLEAR_TARGET)) return D3D_OK;
    if (!rendererAlive()) return D3DERR_DEVICELOST;
    fitPictureToWindow();  // the window may have been resized since the last frame
    if (count == 0) {
        recordClear(color);
        return target->clear(color, nullptr) ? D3D_OK : D3DERR_INVALIDCALL;
    }
    for (DWORD i = 0; i < count; ++i) {
        // Direct3D gives corners and SDL a size. Reversed corners give an empty area: x1 = 10 and
        // x2 = 4 make a width of 0, not -6.
        const SDL_Rect area{rects[i].x1, rects[i].y1, std::max(0, rects[i].x2 - rects[i].x1),
                            std::max(0, rects[i].y2 - rects[i].y1)};
        target->clear(color, &area);
    }
    return D3D_OK;
}

HRESULT Device::drawPicture(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, D3DCOLOR color,
                            bool blend) {
    if (!rendererAlive()) return D3DERR_INVALIDCALL;
    // Marked before drawing, so even a draw that fails keeps the picture's pixels from being
    // dropped as unused.
    picture.lastDrawn = presents;
    recordDraw(picture, source, at, color, blend);
    return target->draw(picture, source, at, color, blend) ? D3D_OK : D3DERR_INVALIDCALL;
}

namespace {

// The first sampler's filter of that type, none for any other state.
using FilterField = unsigned testing::SamplerFilters::*;
// Returns a pointer to the member to use, null when the state belongs in the map. Setting and
// reading both go through it, so they agree on where a value is kept.
FilterField firstSamplerFilter(DWORD sampler, D3DSAMPLERSTATETYPE type) {
    if (sampler != 0) return nullptr;
    switch (type) {
        case D3DSAMP_MINFILTER:
            return &testing::SamplerFilters::min;
        case D3DSAMP_MAGFILTER:
            return &testing::SamplerFilters::mag;
        case D3DSAMP_MIPFILTER:
            return &testing::SamplerFilters::mip;
        default:
            return nullptr;
    }
}

}  // namespace

// Accepts any sampler, type and value unchecked. The mag filter of sampler 0 goes into
// `firstFilters`, that of sampler 1 into the map.
HRESULT Device::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) {
    if (const FilterField filter = firstSamplerFilter(sampler, type))
        firstFilters.*filter = static_cast<unsigned>(value);
    else
        samplerStates[{sampler, type}] = value;
    return D3D_OK;
}

DWORD Device::samplerState(DWORD sampler, D3DSAMPLERSTATETYPE type) const {
    if (const FilterField filter = firstSamplerFilter(sampler, type)) return firstFilters.*filter;
    if (const auto found = samplerStates.find({sampler, type}); found != samplerStates.end())
        return found->second;
    // Reached only for states not set since creation or the last reset; the first sampler's
    // filters have their defaults in their own field.
    return type == D3DSAMP_MIPFILTER ? D3DTEXF_NONE : D3DTEXF_POINT;
}

}  // namespace compat::detail
