/*
 * Wraps a picture as a Direct3D texture with a single level. Both create() forms build the object
 * and pass it through prepared(), which asks the device to ready the picture and gives up the
 * texture if it refuses. The constructors and the destructor report the picture to the device in
 * pairs, along with its pool.
 */
#include "d3d9_texture.h"

namespace compat::detail {

Texture* Texture::create(Device& device, SurfacePtr pixels, D3DFORMAT format, D3DPOOL pool) {
    if (!pixels) return nullptr;
    return prepared(new Texture(device, std::move(pixels), format, pool));
}

Texture* Texture::create(Device& device, int width, int height, DevicePicture::PixelSource source,
                         D3DFORMAT format, D3DPOOL pool) {
    return prepared(new Texture(device, width, height, std::move(source), format, pool));
}

Texture* Texture::prepared(Texture* texture) {
    if (!texture->device->preparePicture(texture->picture())) {
        // Release() and not delete, so the reference count ends the object and its destructor
        // tells the device.
        texture->Release();
        return nullptr;
    }
    return texture;
}

Texture::Texture(Device& owner, SurfacePtr pixels, D3DFORMAT format, D3DPOOL pool)
    : device(ComRef<Device>::share(&owner)), pixels(std::move(pixels)), format(format), pool(pool) {
    // `this->` is needed: the parameter of the same name has been moved from.
    device->textureCreated(pool, this->pixels);
}

Texture::Texture(Device& owner, int width, int height, DevicePicture::PixelSource source, D3DFORMAT format,
                 D3DPOOL pool)
    : device(ComRef<Device>::share(&owner)),
      pixels(width, height, std::move(source)),
      format(format),
      pool(pool) {
    device->textureCreated(pool, this->pixels);
}

Texture::~Texture() {
    device->textureDestroyed(pool, pixels);
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level != 0 || !desc) return D3DERR_INVALIDCALL;
    *desc = D3DSURFACE_DESC{};
    desc->Format = format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Pool = pool;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = static_cast<UINT>(width());
    desc->Height = static_cast<UINT>(height());
    return D3D_OK;
}

}  // namespace compat::detail
