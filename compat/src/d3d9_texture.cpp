#include "d3d9_texture.h"

namespace compat::detail {

Texture* Texture::create(Device& device, SDL_Surface* pixels, D3DFORMAT format, D3DPOOL pool) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device.renderer(), pixels);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return new Texture(device, texture, pixels->w, pixels->h, format, pool);
}

Texture::Texture(Device& owner, SDL_Texture* texture, int width, int height, D3DFORMAT format, D3DPOOL pool)
    : device(ComRef<Device>::share(&owner)),
      texture(texture),
      textureWidth(width),
      textureHeight(height),
      format(format),
      pool(pool) {
    device->textureCreated(pool);
}

Texture::~Texture() {
    if (device->rendererAlive()) SDL_DestroyTexture(texture);
    device->textureDestroyed(pool);
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level != 0 || !desc) return D3DERR_INVALIDCALL;
    *desc = D3DSURFACE_DESC{};
    desc->Format = format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Pool = pool;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = static_cast<UINT>(textureWidth);
    desc->Height = static_cast<UINT>(textureHeight);
    return D3D_OK;
}

}  // namespace compat::detail
