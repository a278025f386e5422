/*
 * Logs each requested path, then fails the chosen ones with -1 and registers the rest.
 */
#include "support/FakeTextureManager.h"

std::int32_t FakeTextureManager::loadTexture(const std::wstring& path) {
    loadCalls.push_back(path);
    if (failingPaths.count(path)) {
        noteUnreadable(path);
        return -1;
    }
    return registerTexturePath(path);
}
