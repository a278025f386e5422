#pragma once

#include <d3d9.h>
#include <windows.h>

#include <map>
#include <string>

#include "graphics/ComOwner.h"
#include "graphics/TextureManager.h"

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
    enum class OnUnreadable { KeepTexture, DropTexture };
    // False when the file's image information cannot be read.
    bool loadPicture(const std::wstring& path, OnUnreadable onUnreadable);

    DirectXGraphics& directX;
    std::map<std::wstring, ComOwner<IDirect3DTexture9>> textures;
};
