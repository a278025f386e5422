// The D3DX sprite batch: textured rectangles drawn in call order, modulated by a colour.
#include <d3dx9.h>

#include <algorithm>

#include "backend.h"
#include "com_object.h"
#include "d3d9_device.h"
#include "d3d9_texture.h"

namespace compat::detail {
namespace {

class Sprite final : public ComObject<ID3DXSprite> {
public:
    explicit Sprite(Device& device) : device(ComRef<Device>::share(&device)) {}

    HRESULT WINAPI OnLostDevice() override { return D3D_OK; }
    HRESULT WINAPI OnResetDevice() override { return D3D_OK; }

    HRESULT WINAPI Begin(DWORD flags) override {
        // Batches do not nest; a second Begin fails and leaves the flags of the open batch alone.
        if (begun) return D3DERR_INVALIDCALL;
        begun = true;
        beginFlags = flags;
        // As D3DX: a batch that may change the device's states sets linear filtering (anisotropic where the
        // device offers it, which ours does not).
        if (!(flags & D3DXSPRITE_DONOTMODIFY_RENDERSTATE)) {
            for (const D3DSAMPLERSTATETYPE filter :
                 {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER}) {
                device->SetSamplerState(0, filter, D3DTEXF_LINEAR);
            }
        }
        return D3D_OK;
    }

    HRESULT WINAPI Draw(LPDIRECT3DTEXTURE9 texture, const RECT* srcRect, const D3DXVECTOR3* center,
                        const D3DXVECTOR3* position, D3DCOLOR color) override {
        if (!begun || !texture || backend().callFails(testing::FailingCall::SpriteDraw))
            return D3DERR_INVALIDCALL;
        auto& picture = *static_cast<Texture*>(texture);
        if (picture.owner() != device.get() || !device->rendererAlive()) return D3DERR_INVALIDCALL;

        SDL_Rect source{0, 0, picture.width(), picture.height()};
        if (srcRect) {
            const int left = std::clamp(static_cast<int>(srcRect->left), 0, picture.width());
            const int top = std::clamp(static_cast<int>(srcRect->top), 0, picture.height());
            const int right = std::clamp(static_cast<int>(srcRect->right), left, picture.width());
            const int bottom = std::clamp(static_cast<int>(srcRect->bottom), top, picture.height());
            source = {left, top, right - left, bottom - top};
        }
        if (source.w == 0 || source.h == 0) return D3D_OK;

        float x = position ? position->x : 0.0f;
        float y = position ? position->y : 0.0f;
        if (center) {
            x -= center->x;
            y -= center->y;
        }
        backend().spriteDrawnWith(device->firstSamplerFilters());
        // Pictures are decoded when first drawn: one whose file can no longer be read is said once, as a
        // file that cannot be read is when its texture is made, and then drawn as missing.
        const bool unreadable = picture.picture().foundUnreadableNow();
        const HRESULT drawn = device->drawPicture(picture.picture(), source, SDL_FPoint{x, y}, color,
                                                  (beginFlags & D3DXSPRITE_ALPHABLEND) != 0);
        return unreadable ? D3DXERR_INVALIDDATA : drawn;
    }

    HRESULT WINAPI End() override {
        if (!begun || backend().callFails(testing::FailingCall::SpriteEnd)) return D3DERR_INVALIDCALL;
        begun = false;
        return D3D_OK;
    }

private:
    ComRef<Device> device;  // as in D3DX, the batch keeps its device alive
    bool begun = false;
    // Set by Begin and read by each Draw of the same batch.
    DWORD beginFlags = 0;
};

}  // namespace
}  // namespace compat::detail

HRESULT WINAPI D3DXCreateSprite(LPDIRECT3DDEVICE9 device, LPD3DXSPRITE* sprite) {
    if (!sprite) return D3DERR_INVALIDCALL;
    *sprite = nullptr;
    if (!device) return D3DERR_INVALIDCALL;
    if (compat::detail::backend().callFails(compat::testing::FailingCall::SpriteCreation))
        return E_OUTOFMEMORY;
    *sprite = new compat::detail::Sprite(*static_cast<compat::detail::Device*>(device));
    return D3D_OK;
}
