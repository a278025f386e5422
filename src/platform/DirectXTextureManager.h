#pragma once

#include <d3d9.h>
#include <windows.h>

#include <string>
#include <vector>

#include "graphics/TextureManager.h"
#include "platform/ComOwner.h"

class DirectXGraphics;

// Pictures loaded as default-pool textures of the graphics service's current device, with its colour key.
// Default-pool textures die with their device, so every registered path can be loaded again.
class DirectXTextureManager : public TextureManager {
public:
    explicit DirectXTextureManager(DirectXGraphics& graphics);

    void clearTextures() override;
    std::int32_t loadTexture(const std::wstring& path) override;
    void reloadTextures() override;

    // None for an id that is not registered or whose texture could not be made.
    IDirect3DTexture9* getTexture(std::int32_t id) const;

private:
    // False when the file's image information cannot be read; `texture` is then left as it was.
    bool loadPicture(const std::wstring& path, ComOwner<IDirect3DTexture9>& texture);

    DirectXGraphics& directX;
    // By id, beside the paths: a frame's draws find their textures without comparing paths.
    std::vector<ComOwner<IDirect3DTexture9>> textures;
};
