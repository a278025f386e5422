#pragma once

#include <d3d9.h>
#include <d3dx9.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameScreen.h"
#include "graphics/GameGraphics.h"
#include "platform/ComOwner.h"

class DirectXTextureManager;
struct Viewport;

// Drawing with Direct3D 9: the device for the game window, one alpha-blended sprite batch per frame for the
// world list, the GUI list and the text, and the recovery of a lost device.
class DirectXGraphics : public GameGraphics {
public:
    explicit DirectXGraphics(Game& game) : GameGraphics(game) {}

    std::unique_ptr<TextureManager> makeTextureManager() override;
    std::int32_t backBufferHeight() override;
    std::int32_t backBufferWidth() override;
    std::int32_t startUp(void* windowHandle, bool fullScreen) override;
    std::int32_t makeFont(std::int32_t height) override;
    void recreateDevice() override;
    void drawFrame(Game& game) override;
    void drawTextItem(const TextItem& item) override;
    void setTransparentColor(std::int32_t red, std::int32_t green, std::int32_t blue) override;
    void setTextColor(std::int32_t red, std::int32_t green, std::int32_t blue) override;
    void releaseAll() override;

    // True when the device, the sprite batch and the font all came up: without them nothing can be drawn,
    // and start-up stops with a message instead of running the game blind.
    bool hasDevice() const { return graphicsDevice && spriteHandler && textFont; }
    // The first of the three that did not come up, for the log; null when all did.
    const wchar_t* missingPart() const;

    // What the texture managers load with, read afresh at every load.
    IDirect3DDevice9* device() const { return graphicsDevice.get(); }
    D3DCOLOR colorKey() const { return transparentColor; }

    // The game's back-buffer mode among the adapter's modes, in their list order: 1024 x 768 in X8R8G8B8;
    // else 1024 x 768 in the format of the last such mode; else the largest area, the first of equals.
    // An adapter that lists no mode gets 1024 x 768 in X8R8G8B8.
    static D3DDISPLAYMODE chooseDisplayMode(const std::vector<D3DDISPLAYMODE>& modes);

    // Back buffer 0 of the swap chain; all zero without a device.
    D3DSURFACE_DESC backBufferDesc() const;

    static constexpr UINT screenWidth = gameScreenWidth;
    static constexpr UINT screenHeight = gameScreenHeight;

private:
    std::vector<D3DDISPLAYMODE> collectDisplayModes();
    // `say`: the result goes into the log; the quiet retries while the device is gone write nothing.
    HRESULT createGraphicsDevice(bool say = true);
    // While a re-creation has brought up no device: tried again, once a frame, until one comes.
    void retryMissingDevice();
    void drawWorldRenderList(const Viewport& viewport);
    void drawGuiRenderList();
    // A windowed frame goes into the picture's 4 : 3 area of the client area, the rest black.
    HRESULT presentFrame();
    HRESULT drawTexture(IDirect3DTexture9* texture, const RECT* source, std::int32_t x, std::int32_t y,
                        std::int32_t alpha);
    // A picture read when first drawn whose file could no longer be read (D3DX tells it once): said in the
    // log as a level's picture that cannot be read is.
    void sayUnreadable(const DirectXTextureManager& textures, std::int32_t textureId);
    DirectXTextureManager& guiTextures() const;
    DirectXTextureManager& worldTextures() const;

    ComOwner<IDirect3D9> d3d;
    ComOwner<IDirect3DDevice9> graphicsDevice;
    D3DPRESENT_PARAMETERS presentParameters{};
    ComOwner<ID3DXSprite> spriteHandler;
    D3DCOLOR transparentColor = 0;
    D3DCOLOR textColor = 0;
    ComOwner<ID3DXFont> textFont;
    RECT textRect{};
    bool deviceMissing = false;  // a re-creation failed, and none has worked since
};
