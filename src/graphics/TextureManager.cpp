/*
 * Gives each picture path an id equal to its index in texturePaths, found by linear search; paths
 * are only appended here, so ids stay stable.
 */
#include "graphics/TextureManager.h"

#include <utility>

std::int32_t TextureManager::getTextureId(const std::wstring& path) const {
    for (std::size_t id = 0; id < texturePaths.size(); ++id) {
        if (texturePaths[id] == path) return static_cast<std::int32_t>(id);
    }
    return -1;
}

std::int32_t TextureManager::registerTexturePath(const std::wstring& path) {
    const std::int32_t existing = getTextureId(path);
    if (existing >= 0) return existing;
    texturePaths.push_back(path);
    return static_cast<std::int32_t>(texturePaths.size() - 1);
}

std::vector<std::wstring> TextureManager::takeUnreadablePaths() {
    // The exchange empties the list, so each noted failure is handed out once.
    return std::exchange(unreadablePaths, {});
}
