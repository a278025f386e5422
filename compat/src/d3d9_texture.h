// A texture of a device: one level, held as a picture its device draws.
#pragma once

#include <SDL.h>
#include <d3d9.h>

#include "com_object.h"
#include "d3d9_device.h"
#include "d3d9_picture.h"

namespace compat::detail {

class Texture final : public ComObject<IDirect3DTexture9> {
public:
    // Takes ARGB8888 pixels, or a picture decoded when first drawn; null when the device's target cannot
    // take them.
    static Texture* create(Device& device, SurfacePtr pixels, D3DFORMAT format, D3DPOOL pool);
    static Texture* create(Device& device, int width, int height, DevicePicture::PixelSource source,
                           D3DFORMAT format, D3DPOOL pool);

    HRESULT WINAPI GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;

    const Device* owner() const { return device.get(); }
    DevicePicture& picture() { return pixels; }
    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }

private:
    Texture(Device& device, SurfacePtr pixels, D3DFORMAT format, D3DPOOL pool);
    Texture(Device& device, int width, int height, DevicePicture::PixelSource source, D3DFORMAT format,
            D3DPOOL pool);
    static Texture* prepared(Texture* texture);
    ~Texture() override;

    ComRef<Device> device;  // a resource keeps its device alive, as in Direct3D
    DevicePicture pixels;
    D3DFORMAT format;
    D3DPOOL pool;
};

}  // namespace compat::detail
