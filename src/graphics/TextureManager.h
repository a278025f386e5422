#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameGraphics;

// Turns picture paths into small stable ids (the position of the path in registration order) and holds the
// loaded pictures behind them. Each graphics service owns two: one for the GUI, one for the world.
class TextureManager {
public:
    explicit TextureManager(GameGraphics& graphics) : graphics(graphics) {}
    virtual ~TextureManager() = default;

    virtual void clearTextures() = 0;
    // Loads the picture and registers its path; -1 and nothing registered when the picture cannot be read.
    virtual std::int32_t loadTexture(const std::wstring& path) = 0;
    virtual void reloadTextures() = 0;

    // Exact, case-sensitive look-up; -1 when the path is not registered.
    std::int32_t getTextureId(const std::wstring& path) const;
    // Registers a path once; a path already registered keeps its id.
    std::int32_t registerTexturePath(const std::wstring& path);

    const std::vector<std::wstring>& getTexturePaths() const { return texturePaths; }

    // The paths whose pictures could not be read since the last call, in the order they were asked for, so
    // that the caller can say which pictures are missing.
    std::vector<std::wstring> takeUnreadablePaths();

protected:
    void noteUnreadable(const std::wstring& path) { unreadablePaths.push_back(path); }

    // The graphics service whose makeTextureManager made this manager; a part of the record nothing reads.
    GameGraphics& graphics;
    std::vector<std::wstring> texturePaths;

private:
    std::vector<std::wstring> unreadablePaths;
};
