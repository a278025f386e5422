#pragma once

#include <cstdint>
#include <memory>

#include "graphics/RenderList.h"
#include "graphics/TextureManager.h"

class Game;
class GameText;
struct TextItem;

// Drawing: two render lists and two texture managers (GUI and world), and the frame itself.
class GameGraphics {
public:
    explicit GameGraphics(Game& game) : game(game) {}
    virtual ~GameGraphics() = default;

    virtual std::unique_ptr<TextureManager> makeTextureManager() = 0;
    virtual std::int32_t backBufferHeight() = 0;
    virtual std::int32_t backBufferWidth() = 0;
    // The result is a platform result code (negative on failure).
    virtual std::int32_t startUp(void* windowHandle, bool fullScreen) = 0;
    virtual std::int32_t makeFont(std::int32_t height) = 0;
    virtual void recreateDevice() = 0;
    virtual void drawFrame(Game& game) = 0;
    virtual void drawTextItem(const TextItem& item) = 0;
    virtual void setTransparentColor(std::int32_t red, std::int32_t green, std::int32_t blue) = 0;
    virtual void setTextColor(std::int32_t red, std::int32_t green, std::int32_t blue) = 0;
    virtual void releaseAll() = 0;

    // Creates the GUI list, the GUI manager, the world list and the world manager, in this order.
    void initGraphics();
    // Draws every text item in order.
    void renderText(const GameText& text);

    RenderList& guiRenderList() const { return *guiList; }
    RenderList& worldRenderList() const { return *worldList; }
    TextureManager& guiTextureManager() const { return *guiTextures; }
    TextureManager& worldTextureManager() const { return *worldTextures; }

    static constexpr int guiListCapacity = 100;
    static constexpr int worldListCapacity = 1000;

protected:
    Game& game;

private:
    std::unique_ptr<RenderList> guiList;
    std::unique_ptr<RenderList> worldList;
    std::unique_ptr<TextureManager> guiTextures;
    std::unique_ptr<TextureManager> worldTextures;
};
