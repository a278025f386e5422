// A texture of a device: one level, held as an SDL texture on the device's renderer.
#pragma once

#include <SDL.h>
#include <d3d9.h>

#include "com_object.h"
#include "d3d9_device.h"

namespace compat::detail {

class Texture final : public ComObject<IDirect3DTexture9> {
public:
    // Copies the pixels of an ARGB8888 surface; null when the renderer cannot take them.
    static Texture* create(Device& device, SDL_Surface* pixels, D3DFORMAT format, D3DPOOL pool);

    HRESULT WINAPI GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;

    const Device* owner() const { return device.get(); }
    SDL_Texture* sdlTexture() const { return texture; }
    int width() const { return textureWidth; }
    int height() const { return textureHeight; }

private:
    Texture(Device& device, SDL_Texture* texture, int width, int height, D3DFORMAT format, D3DPOOL pool);
    ~Texture() override;

    ComRef<Device> device;  // a resource keeps its device alive, as in Direct3D
    SDL_Texture* texture;
    int textureWidth;
    int textureHeight;
    D3DFORMAT format;
    D3DPOOL pool;
};

}  // namespace compat::detail
