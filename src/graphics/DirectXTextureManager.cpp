/*
 * Loads pictures as textures and finds them again by id. An id is a position in texturePaths, and
 * the path found there is the key into textures, so a picture can be loaded again on a new device
 * without its id changing.
 */
#include "graphics/DirectXTextureManager.h"

#include <d3dx9.h>

#include "graphics/DirectXGraphics.h"

DirectXTextureManager::DirectXTextureManager(DirectXGraphics& graphics)
    : TextureManager(graphics), directX(graphics) {}

bool DirectXTextureManager::loadPicture(const std::wstring& path, OnUnreadable onUnreadable) {
    D3DXIMAGE_INFO info{};
    if (FAILED(D3DXGetImageInfoFromFileW(path.c_str(), &info))) {
        // On a reload the old texture belongs to the previous device, so it is dropped even when
        // the file can no longer be read.
        if (onUnreadable == OnUnreadable::DropTexture) textures[path].reset();
        return false;
    }
    IDirect3DTexture9* texture = nullptr;
    // A failed creation leaves the path with no texture; the id then draws nothing.
    D3DXCreateTextureFromFileExW(directX.device(), path.c_str(), info.Width, info.Height, 1, 0,
                                 D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT,
                                 directX.colorKey(), &info, nullptr, &texture);
    // Replacing the entry releases the texture held for this path before.
    textures[path].reset(texture);
    return true;
}

std::int32_t DirectXTextureManager::loadTexture(const std::wstring& path) {
    // An unreadable file leaves a texture loaded earlier for the same path in place.
    if (!loadPicture(path, OnUnreadable::KeepTexture)) {
        noteUnreadable(path);
        return -1;
    }
    // A picture whose header reads but whose pixels do not keeps its id and draws nothing.
    if (!textures[path]) noteUnreadable(path);
    return registerTexturePath(path);
}

void DirectXTextureManager::reloadTextures() {
    for (const std::wstring& path : texturePaths) loadPicture(path, OnUnreadable::DropTexture);
}

void DirectXTextureManager::clearTextures() {
    // Ids start again from 0 after this, so ids handed out before no longer hold.
    textures.clear();
    texturePaths.clear();
}

IDirect3DTexture9* DirectXTextureManager::getTexture(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= texturePaths.size()) return nullptr;
    const auto found = textures.find(texturePaths[static_cast<std::size_t>(id)]);
    return found == textures.end() ? nullptr : found->second.get();
}
