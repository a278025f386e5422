#include "platform/DirectXTextureManager.h"

#include <d3dx9.h>

#include "platform/DirectXGraphics.h"

DirectXTextureManager::DirectXTextureManager(DirectXGraphics& graphics)
    : TextureManager(graphics), directX(graphics) {}

bool DirectXTextureManager::loadPicture(const std::wstring& path, ComOwner<IDirect3DTexture9>& texture) {
    D3DXIMAGE_INFO info{};
    if (FAILED(D3DXGetImageInfoFromFileW(path.c_str(), &info))) return false;
    IDirect3DTexture9* made = nullptr;
    // A failed creation leaves the path with no texture; the id then draws nothing.
    D3DXCreateTextureFromFileExW(directX.device(), path.c_str(), info.Width, info.Height, 1, 0,
                                 D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT,
                                 directX.colorKey(), &info, nullptr, &made);
    texture.reset(made);
    return true;
}

std::int32_t DirectXTextureManager::loadTexture(const std::wstring& path) {
    const std::int32_t known = getTextureId(path);
    ComOwner<IDirect3DTexture9> texture;
    if (known >= 0) texture = std::move(textures[static_cast<std::size_t>(known)]);
    const bool readable = loadPicture(path, texture);
    if (known >= 0) textures[static_cast<std::size_t>(known)] = std::move(texture);
    if (!readable) {
        noteUnreadable(path);
        return -1;
    }
    const std::int32_t id = registerTexturePath(path);
    if (known < 0) textures.push_back(std::move(texture));
    // A picture whose header reads but whose pixels do not keeps its id and draws nothing. Without a device
    // (gone, and being created again) no texture can be made of any picture: that is no fault of the file,
    // and the texture is made when the device is back.
    if (!textures[static_cast<std::size_t>(id)] && directX.device()) noteUnreadable(path);
    return id;
}

void DirectXTextureManager::reloadTextures() {
    for (std::size_t id = 0; id < texturePaths.size(); ++id) {
        if (!loadPicture(texturePaths[id], textures[id])) textures[id].reset();
    }
}

void DirectXTextureManager::clearTextures() {
    textures.clear();
    texturePaths.clear();
}

IDirect3DTexture9* DirectXTextureManager::getTexture(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= textures.size()) return nullptr;
    return textures[static_cast<std::size_t>(id)].get();
}
