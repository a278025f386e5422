// D3DX picture files: image information and default-pool textures with a colour key.
#include <d3dx9.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "d3d9_device.h"
#include "d3d9_texture.h"
#include "picture_bmp.h"
#include "picture_file/texture_description.h"
#include "wide_text.h"

namespace compat::detail {
namespace {

// Pixels of exactly the key colour become transparent black, as D3DX does. SDL's own colour key would keep
// the colour and only clear the alpha, which shows as a coloured fringe wherever the picture is filtered.
void applyColorKey(SDL_Surface& pixels, D3DCOLOR key) {
    // All 32 bits are compared, alpha included, so the key 0xFFFF00FF matches opaque magenta only.
    // Rows are stepped by pitch, as they may end in padding.
    SDL_LockSurface(&pixels);
    auto* rows = static_cast<unsigned char*>(pixels.pixels);
    for (int y = 0; y < pixels.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        // Written unconditionally, so that the compiler compares several pixels at a time.
        for (int x = 0; x < pixels.w; ++x) row[x] = row[x] == key ? 0 : row[x];
    }
    SDL_UnlockSurface(&pixels);
}

// Takes over the surface and returns it untouched when the size already fits; null means the new
// surface or the scaling failed.
SurfacePtr scaled(SurfacePtr pixels, UINT width, UINT height) {
    if (static_cast<UINT>(pixels->w) == width && static_cast<UINT>(pixels->h) == height) return pixels;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
    if (!target) return nullptr;
    // Without this the source could be blended onto the empty target, and its alpha would not
    // arrive unchanged.
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(pixels.get(), nullptr, target.get(), nullptr) != 0) return nullptr;
    return target;
}

// The pixels of a picture file whose header was found sound when its texture was made, decoded when it is
// first drawn: start-up reads only the headers of the pictures the first screen does not show.
DevicePicture::PixelSource decodedWhenDrawn(std::wstring path, D3DCOLOR colorKey) {
    return [path = std::move(path), colorKey]() -> SurfacePtr {
        Picture picture = loadBmpPicture(path.c_str());
        if (!picture.pixels) {
            std::fprintf(stderr, "The picture %s cannot be read any more: it is drawn as missing\n",
                         toUtf8(path.c_str()).c_str());
            return nullptr;
        }
        if (colorKey != 0) applyColorKey(*picture.pixels, colorKey);
        return std::move(picture.pixels);
    };
}

}  // namespace
}  // namespace compat::detail

using namespace compat::detail;

HRESULT WINAPI D3DXGetImageInfoFromFileW(LPCWSTR srcFile, D3DXIMAGE_INFO* srcInfo) {
    if (!srcFile || !srcInfo) return D3DERR_INVALIDCALL;
    // The header alone: the size of a picture costs no decoding.
    const std::optional<BmpLayout> layout = readBmpLayoutOfFile(srcFile);
    if (!layout) return D3DXERR_INVALIDDATA;
    describePictureFile(layout->width, layout->height, layout->fileFormat, *srcInfo);
    return D3D_OK;
}

HRESULT WINAPI D3DXCreateTextureFromFileExW(LPDIRECT3DDEVICE9 device, LPCWSTR srcFile, UINT width,
                                            UINT height, UINT, DWORD, D3DFORMAT format, D3DPOOL pool, DWORD,
                                            DWORD, D3DCOLOR colorKey, D3DXIMAGE_INFO* srcInfo, PALETTEENTRY*,
                                            LPDIRECT3DTEXTURE9* texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || !srcFile) return D3DERR_INVALIDCALL;
    // Uncompressed 24-bit pictures at their own size (every picture of the game) are decoded when drawn.
    if (const std::optional<BmpLayout> layout = readBmpLayoutOfFile(srcFile);
        layout && layout->bitCount == 24 && layout->compression == 0 &&
        textureSide(width, static_cast<UINT>(layout->width)) == static_cast<UINT>(layout->width) &&
        textureSide(height, static_cast<UINT>(layout->height)) == static_cast<UINT>(layout->height)) {
        // Past the budget the picture is refused as a damaged one would be.
        std::optional<PictureBudgetShare> share =
            PictureBudgetShare::take(static_cast<std::uint64_t>(layout->width) * layout->height);
        if (!share) return D3DXERR_INVALIDDATA;
        if (srcInfo) describePictureFile(layout->width, layout->height, layout->fileFormat, *srcInfo);
        if (format == D3DFMT_UNKNOWN) format = colorKey != 0 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
        Texture* created = Texture::create(*static_cast<Device*>(device), layout->width, layout->height,
                                           decodedWhenDrawn(srcFile, colorKey), format, pool);
        if (!created) return D3DERR_OUTOFVIDEOMEMORY;
        created->picture().budgetShare = std::move(*share);
        created->picture().origin = srcFile;
        created->picture().originKey = colorKey;
        *texture = created;
        return D3D_OK;
    }
    // The budget is asked before any pixel is decoded: the header tells the size, and the size asked for
    // may be larger still.
    const std::optional<BmpLayout> layout = readBmpLayoutOfFile(srcFile);
    if (!layout) return D3DXERR_INVALIDDATA;
    const UINT textureWidth = textureSide(width, static_cast<UINT>(layout->width));
    const UINT textureHeight = textureSide(height, static_cast<UINT>(layout->height));
    std::optional<PictureBudgetShare> share = PictureBudgetShare::take(
        std::max<std::uint64_t>(std::uint64_t{textureWidth} * textureHeight,
                                static_cast<std::uint64_t>(layout->width) * layout->height));
    if (!share) return D3DXERR_INVALIDDATA;
    Picture picture = loadBmpPicture(srcFile);
    if (!picture.pixels) return D3DXERR_INVALIDDATA;
    if (srcInfo) describePictureFile(picture.pixels->w, picture.pixels->h, picture.fileFormat, *srcInfo);

    if (colorKey != 0) applyColorKey(*picture.pixels, colorKey);
    SurfacePtr pixels = scaled(std::move(picture.pixels), textureWidth, textureHeight);
    if (!pixels) return E_OUTOFMEMORY;
    if (format == D3DFMT_UNKNOWN)
        format = colorKey != 0 || picture.hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;

    Texture* created = Texture::create(*static_cast<Device*>(device), std::move(pixels), format, pool);
    if (!created) return D3DERR_OUTOFVIDEOMEMORY;
    created->picture().budgetShare = std::move(*share);
    created->picture().origin = srcFile;
    created->picture().originKey = colorKey;
    *texture = created;
    return D3D_OK;
}
