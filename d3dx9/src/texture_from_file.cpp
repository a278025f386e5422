// D3DX picture files: image information, and textures with a colour key made from them.
#include <d3dx9.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "com_object.h"
#include "picture_file.h"
#include "picture_file/picture_budget.h"
#include "picture_file/texture_description.h"

using compat::detail::BmpLayout;
using compat::detail::describePictureFile;
using compat::detail::PictureBudgetShare;
using compat::detail::textureSide;

namespace {

// Our own key for the budget's share held by a texture as its private data.
constexpr GUID budgetShareKey = {
    0x5b1e7c42, 0x9d0a, 0x4f6e, {0x8a, 0x31, 0x2c, 0x77, 0xe4, 0x05, 0xb9, 0x6d}};

// The share of the pictures' budget a texture holds; the texture releases it when it goes, and with it the
// share goes back.
class HeldShare final : public ComObject<IUnknown> {
public:
    explicit HeldShare(PictureBudgetShare share) : share(std::move(share)) {}

private:
    PictureBudgetShare share;
};

// The picture at another size, each pixel taken from the nearest one: every picture of the game is drawn at
// its own size, so no filter is worth its cost here.
void scaleNearest(DecodedPicture& picture, UINT width, UINT height) {
    if (static_cast<UINT>(picture.width) == width && static_cast<UINT>(picture.height) == height) return;
    std::vector<std::uint32_t> scaled(std::size_t(width) * std::size_t(height));
    for (UINT y = 0; y < height; ++y) {
        const std::size_t fromY = std::size_t(y) * std::size_t(picture.height) / height;
        for (UINT x = 0; x < width; ++x) {
            const std::size_t fromX = std::size_t(x) * std::size_t(picture.width) / width;
            scaled[std::size_t(y) * width + x] = picture.argb[fromY * std::size_t(picture.width) + fromX];
        }
    }
    picture.argb = std::move(scaled);
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
}

// Pixels of exactly the key colour become transparent black.
void applyColorKey(DecodedPicture& picture, D3DCOLOR key) {
    for (std::uint32_t& pixel : picture.argb) pixel = pixel == key ? 0 : pixel;
}

HRESULT fill(IDirect3DTexture9& texture, const DecodedPicture& picture) {
    D3DLOCKED_RECT locked{};
    if (FAILED(texture.LockRect(0, &locked, nullptr, 0))) return D3DERR_INVALIDCALL;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(locked.pBits) + std::ptrdiff_t{y} * locked.Pitch,
                    picture.argb.data() + std::size_t(y) * std::size_t(picture.width),
                    std::size_t(picture.width) * 4);
    }
    texture.UnlockRect(0);
    return D3D_OK;
}

// A default-pool texture cannot be locked: the pixels go into one in system memory first, and the device
// copies them over.
HRESULT createFilled(IDirect3DDevice9& device, const DecodedPicture& picture, DWORD usage, D3DFORMAT format,
                     D3DPOOL pool, ComHeld<IDirect3DTexture9>& made) {
    const auto width = static_cast<UINT>(picture.width);
    const auto height = static_cast<UINT>(picture.height);
    if (pool != D3DPOOL_DEFAULT) {
        const HRESULT created =
            device.CreateTexture(width, height, 1, usage, format, pool, made.put(), nullptr);
        if (FAILED(created)) return created;
        return fill(*made.get(), picture);
    }
    ComHeld<IDirect3DTexture9> staging;
    HRESULT result =
        device.CreateTexture(width, height, 1, 0, format, D3DPOOL_SYSTEMMEM, staging.put(), nullptr);
    if (FAILED(result)) return result;
    if (FAILED(result = fill(*staging.get(), picture))) return result;
    result = device.CreateTexture(width, height, 1, usage, format, D3DPOOL_DEFAULT, made.put(), nullptr);
    if (FAILED(result)) return result;
    return device.UpdateTexture(staging.get(), made.get());
}

}  // namespace

HRESULT WINAPI D3DXGetImageInfoFromFileW(const WCHAR* file, D3DXIMAGE_INFO* info) {
    if (!file || !info) return D3DERR_INVALIDCALL;
    // The header alone: the size of a picture costs no decoding.
    const std::optional<BmpLayout> layout = readLayoutOfFile(file);
    if (!layout) return D3DXERR_INVALIDDATA;
    describePictureFile(layout->width, layout->height, layout->fileFormat, *info);
    return D3D_OK;
}

HRESULT WINAPI D3DXCreateTextureFromFileExW(IDirect3DDevice9* device, const WCHAR* file, UINT width,
                                            UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, DWORD, DWORD, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* info, PALETTEENTRY*,
                                            IDirect3DTexture9** texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || !file) return D3DERR_INVALIDCALL;
    const std::optional<BmpLayout> layout = readLayoutOfFile(file);
    if (!layout) return D3DXERR_INVALIDDATA;
    const UINT textureWidth = textureSide(width, static_cast<UINT>(layout->width));
    const UINT textureHeight = textureSide(height, static_cast<UINT>(layout->height));
    // No texture is made larger than a picture may be.
    if (textureWidth > UINT(compat::detail::maxBmpSide) || textureHeight > UINT(compat::detail::maxBmpSide))
        return D3DERR_INVALIDCALL;
    // One level is what the game asks for; a mip chain this D3DX does not make.
    if (mipLevels != 1 && mipLevels != D3DX_FROM_FILE) return D3DERR_NOTAVAILABLE;
    if (format != D3DFMT_UNKNOWN && format != D3DFMT_A8R8G8B8 && format != D3DFMT_X8R8G8B8)
        return D3DERR_NOTAVAILABLE;

    // Past the budget the picture is refused as a damaged one would be, before its pixels are decoded.
    // The size asked for may be larger than the picture's.
    std::optional<PictureBudgetShare> share = PictureBudgetShare::take(
        std::max(std::uint64_t{textureWidth} * textureHeight, std::uint64_t(layout->width) * layout->height));
    if (!share) return D3DXERR_INVALIDDATA;
    std::optional<DecodedPicture> picture = loadPicture(file);
    if (!picture) return D3DXERR_INVALIDDATA;
    if (info) describePictureFile(picture->width, picture->height, picture->fileFormat, *info);
    if (colorKey != 0) applyColorKey(*picture, colorKey);
    scaleNearest(*picture, textureWidth, textureHeight);
    if (format == D3DFMT_UNKNOWN)
        format = colorKey != 0 || picture->hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;

    ComHeld<IDirect3DTexture9> made;
    const HRESULT created = createFilled(*device, *picture, usage, format, pool, made);
    if (FAILED(created)) return created;
    auto* held = new (std::nothrow) HeldShare(std::move(*share));
    if (!held) return E_OUTOFMEMORY;
    // The texture keeps its own reference to the share; this one goes.
    const HRESULT kept = made->SetPrivateData(budgetShareKey, held, sizeof(IUnknown*), D3DSPD_IUNKNOWN);
    held->Release();
    if (FAILED(kept)) return kept;
    *texture = made.detach();
    return D3D_OK;
}
