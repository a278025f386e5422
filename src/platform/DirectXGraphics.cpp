/*
 * Draws the frames with Direct3D 9 and brings the device back when it is lost. startUp chooses the
 * mode and creates the device, the sprite batch and the font; drawFrame then asks the device for
 * its state and draws, waits or resets accordingly. A failed reset leads to recreateDevice, and if
 * that brings up no device either, deviceMissing makes each later drawFrame try again first. The
 * world list, the GUI list and the text share one sprite batch, so drawTexture depends on the
 * Begin made in drawFrame. Both lists end each frame empty, drawn or not.
 */
#include "platform/DirectXGraphics.h"

#include <algorithm>

#include "core/Game.h"
#include "graphics/GameText.h"
#include "platform/DirectXTextureManager.h"
#include "platform/PictureArea.h"
#include "world/GameWorld.h"

namespace {

constexpr D3DCOLOR clearColor = D3DCOLOR_ARGB(255, 96, 96, 96);
constexpr DWORD lostDeviceSleepMillis = 100;
constexpr std::int32_t fontHeight = 20;
constexpr UINT lastFormatNumber = 999;

bool isScreenSize(const D3DDISPLAYMODE& mode) {
    return mode.Width == DirectXGraphics::screenWidth && mode.Height == DirectXGraphics::screenHeight;
}

std::uint64_t area(const D3DDISPLAYMODE& mode) {
    // One factor is widened before the multiplication, so the product is formed in 64 bits and
    // cannot overflow.
    return std::uint64_t{mode.Width} * mode.Height;
}

// Every picture is drawn at 1 : 1, where any other filter only blurs; the sprite batch's Begin sets
// linear or anisotropic filtering, so this follows each Begin.
void usePointFiltering(IDirect3DDevice9& device) {
    for (const D3DSAMPLERSTATETYPE filter : {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER}) {
        device.SetSamplerState(0, filter, D3DTEXF_POINT);
    }
}

}  // namespace

std::unique_ptr<TextureManager> DirectXGraphics::makeTextureManager() {
    return std::make_unique<DirectXTextureManager>(*this);
}

DirectXTextureManager& DirectXGraphics::guiTextures() const {
    // The unchecked cast relies on the manager having been made by makeTextureManager above; the
    // same holds for worldTextures.
    return static_cast<DirectXTextureManager&>(guiTextureManager());
}

DirectXTextureManager& DirectXGraphics::worldTextures() const {
    return static_cast<DirectXTextureManager&>(worldTextureManager());
}

const wchar_t* DirectXGraphics::missingPart() const {
    // Asked in the order of creation: the sprite batch and the font are made on the device, so
    // without it the others are missing too.
    if (!graphicsDevice) return L"the Direct3D device";
    if (!spriteHandler) return L"the sprite batch";
    if (!textFont) return L"the font";
    return nullptr;
}

std::vector<D3DDISPLAYMODE> DirectXGraphics::collectDisplayModes() {
    std::vector<D3DDISPLAYMODE> modes;
    // Direct3D lists modes for one format at a time, so the formats are tried by number; one the
    // adapter does not support counts no modes and adds nothing. The resulting order, by format
    // and then by index, decides which mode chooseDisplayMode sees as the last or the first of
    // equals.
    for (UINT format = 1; format <= lastFormatNumber; ++format) {
        const auto d3dFormat = static_cast<D3DFORMAT>(format);
        const UINT count = d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, d3dFormat);
        for (UINT index = 0; index < count; ++index) {
            D3DDISPLAYMODE mode{};
            if (SUCCEEDED(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, d3dFormat, index, &mode)))
                modes.push_back(mode);
        }
    }
    return modes;
}

D3DDISPLAYMODE DirectXGraphics::chooseDisplayMode(const std::vector<D3DDISPLAYMODE>& modes) {
    D3DDISPLAYMODE chosen{screenWidth, screenHeight, 0, D3DFMT_X8R8G8B8};
    const auto exact = std::find_if(modes.begin(), modes.end(), [](const D3DDISPLAYMODE& mode) {
        return isScreenSize(mode) && mode.Format == D3DFMT_X8R8G8B8;
    });
    if (exact != modes.end()) return chosen;

    const auto lastScreenSized = std::find_if(modes.rbegin(), modes.rend(), isScreenSize);
    if (lastScreenSized != modes.rend()) {
        // The size is already the screen's, so only the format is taken over.
        chosen.Format = lastScreenSized->Format;
        return chosen;
    }

    for (std::size_t i = 0; i < modes.size(); ++i) {
        // The first mode always replaces the preset; otherwise a list of only smaller modes would
        // lose to a size the adapter does not have. The strict comparison keeps the first of
        // equals: of 800 x 600, 1280 x 1024 and another 1280 x 1024 the second entry is chosen. An
        // empty list leaves the preset standing.
        if (i == 0 || area(modes[i]) > area(chosen)) chosen = modes[i];
    }
    return chosen;
}

std::int32_t DirectXGraphics::startUp(void* windowHandle, bool fullScreen) {
    d3d.reset(Direct3DCreate9(D3D_SDK_VERSION));
    const D3DDISPLAYMODE mode =
        chooseDisplayMode(d3d ? collectDisplayModes() : std::vector<D3DDISPLAYMODE>{});

    // Kept beyond start-up: Reset and every new creation use these values again, and presentFrame
    // reads the window and the windowed flag from them.
    presentParameters = D3DPRESENT_PARAMETERS{};
    // In a window the back buffer is the game's screen; the chosen mode gives the full-screen size.
    presentParameters.BackBufferWidth = fullScreen ? mode.Width : screenWidth;
    presentParameters.BackBufferHeight = fullScreen ? mode.Height : screenHeight;
    presentParameters.BackBufferFormat = mode.Format;
    // Only a copying swap chain may present into a rectangle: the window's 4 : 3 picture area.
    presentParameters.SwapEffect = fullScreen ? D3DSWAPEFFECT_FLIP : D3DSWAPEFFECT_COPY;
    presentParameters.hDeviceWindow = static_cast<HWND>(windowHandle);
    presentParameters.Windowed = fullScreen ? FALSE : TRUE;
    return createGraphicsDevice();
}

// Makes the device and then the sprite batch and the font on it. The result covers the device and
// the sprite batch only, so a font that failed shows in hasDevice and missingPart, not here.
HRESULT DirectXGraphics::createGraphicsDevice(bool say) {
    IDirect3DDevice9* created = nullptr;
    // Without a Direct3D object there is no device to be had; that is a failed creation like any other.
    const HRESULT deviceResult =
        d3d ? d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, presentParameters.hDeviceWindow,
                                D3DCREATE_HARDWARE_VERTEXPROCESSING, &presentParameters, &created)
            : E_FAIL;
    if (FAILED(deviceResult)) {
        if (say) game.writeToLog(L"FAILED");
        return deviceResult;
    }
    graphicsDevice.reset(created);
    if (say) game.writeToLog(L"SUCCEEDED");

    if (say) game.writeToLog(L"\nD3DXCreateSprite(): ");
    ID3DXSprite* sprite = nullptr;
    const HRESULT spriteResult = D3DXCreateSprite(graphicsDevice.get(), &sprite);
    // A failed creation empties the owner, and drawFrame then draws nothing of the lists.
    spriteHandler.reset(SUCCEEDED(spriteResult) ? sprite : nullptr);
    if (say) game.writeToLog(SUCCEEDED(spriteResult) ? L"SUCCEEDED" : L"FAILED");

    makeFont(fontHeight);
    return spriteResult;
}

std::int32_t DirectXGraphics::makeFont(std::int32_t height) {
    // The old font goes before the new one is tried, so after a failure there is none and
    // drawTextItem draws no text.
    textFont.reset();
    if (!graphicsDevice) return D3DERR_INVALIDCALL;
    ID3DXFont* font = nullptr;
    const HRESULT result =
        D3DXCreateFontW(graphicsDevice.get(), height, 0, FW_BOLD, 0, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, L"", &font);
    if (SUCCEEDED(result)) textFont.reset(font);
    return result;
}

void DirectXGraphics::recreateDevice() {
    // The old objects go first; textures made on the old device go as each is loaded again.
    textFont.reset();
    spriteHandler.reset();
    graphicsDevice.reset();
    createGraphicsDevice();
    // Reached even when no device was made, so the managers may find device() null while they
    // reload.
    guiTextures().reloadTextures();
    worldTextures().reloadTextures();
    if (graphicsDevice) return;
    // One failed creation is not the end: the device may come back (a driver restarting, a display
    // plugged in again), so every frame tries again, and the log says so once.
    deviceMissing = true;
    game.writeToLog(L"\nThe graphics device cannot be created; the game tries again at each frame.");
}

void DirectXGraphics::retryMissingDevice() {
    // A failure with a device present means that only the sprite batch is missing. That counts as
    // the device being back, and the retries end.
    if (FAILED(createGraphicsDevice(false)) && !graphicsDevice) return;
    deviceMissing = false;
    game.writeToLog(L"\nThe graphics device was created again.");
    // Textures belong to the device they were made on, so a new device needs all of them loaded
    // again.
    guiTextures().reloadTextures();
    worldTextures().reloadTextures();
}

void DirectXGraphics::drawFrame(Game& game) {
    // Comes before the state is asked, so a device made here can already draw this frame.
    if (deviceMissing) retryMissingDevice();
    // Start-up or a re-creation that brought up no device leaves nothing to draw with.
    const HRESULT cooperation = graphicsDevice ? graphicsDevice->TestCooperativeLevel() : D3DERR_INVALIDCALL;
    if (FAILED(cooperation) || !spriteHandler) {
        // A frame that is not drawn drops its queue: kept, it would be drawn twice over the next frame.
        // Without a sprite batch (a re-creation that made none) nothing of the lists is drawn either.
        guiRenderList().clear();
        worldRenderList().clear();
    }
    if (SUCCEEDED(cooperation)) {
        if (FAILED(graphicsDevice->Clear(0, nullptr, D3DCLEAR_TARGET, clearColor, 1.0f, 0))) {
            game.writeToLog(L"\ngraphicsDevice->Clear(): FAILED");
        }
        if (FAILED(graphicsDevice->BeginScene())) game.writeToLog(L"\ngraphicsDevice->BeginScene(): FAILED");
        // Without a sprite batch the frame is still cleared and presented, and shows the clear
        // colour alone.
        if (spriteHandler) {
            spriteHandler->Begin(D3DXSPRITE_ALPHABLEND);
            usePointFiltering(*graphicsDevice);
            // Begin was given no sorting flag, so sprites appear in the order of the calls: the
            // world at the back, the GUI over it, the text on top.
            drawWorldRenderList(game.world->viewport);
            drawGuiRenderList();
            renderText(*game.text);
            if (FAILED(spriteHandler->End())) game.writeToLog(L"\nspriteHandler->End(): FAILED");
        }
        if (FAILED(graphicsDevice->EndScene())) game.writeToLog(L"\ngraphicsDevice->EndScene(): FAILED");
        // A device lost at this point is only logged; the state asked at the start of the next
        // frame begins the recovery.
        if (FAILED(presentFrame())) {
            game.writeToLog(L"\ngraphicsDevice->Present(): FAILED");
        }
    } else if (cooperation == D3DERR_DEVICELOST) {
        // Reset fails while resources in the default pool are still held, so the sprite batch and
        // the font let go of theirs. The sleep keeps the game from spinning while the device
        // cannot be reset yet.
        if (spriteHandler) spriteHandler->OnLostDevice();
        if (textFont) textFont->OnLostDevice();
        Sleep(lostDeviceSleepMillis);
    } else if (cooperation == D3DERR_DEVICENOTRESET) {
        if (SUCCEEDED(graphicsDevice->Reset(&presentParameters))) {
            // The counterpart of OnLostDevice: both take up their resources again before the next
            // frame uses them.
            if (spriteHandler) spriteHandler->OnResetDevice();
            if (textFont) textFont->OnResetDevice();
        } else {
            game.writeToLog(L"\ngraphicsDevice->Reset: FAILED - Reloading GPU images");
            game.graphics->recreateDevice();
        }
    }
}

HRESULT DirectXGraphics::drawTexture(IDirect3DTexture9* texture, const RECT* source, std::int32_t x,
                                     std::int32_t y, std::int32_t alpha) {
    const D3DXVECTOR3 position(static_cast<float>(x), static_cast<float>(y), 0.0f);
    // The colour macro keeps the low eight bits only, so without the clamp 256 would become 0 and
    // an opaque picture would vanish. The white beside it leaves the picture's own colours
    // unchanged.
    const auto opacity = static_cast<DWORD>(std::clamp(alpha, 0, 255));
    return spriteHandler->Draw(texture, source, nullptr, &position, D3DCOLOR_ARGB(opacity, 255, 255, 255));
}

void DirectXGraphics::drawWorldRenderList(const Viewport& viewport) {
    RenderList& list = worldRenderList();
    list.resetIterator();
    while (list.hasNext()) {
        const RenderItem item = list.next();
        IDirect3DTexture9* texture = worldTextures().getTexture(item.textureId);
        if (!texture) continue;
        if (item.x >= 0 && item.y >= 0) {
            const HRESULT drawn = drawTexture(texture, nullptr, viewport.screenX + item.x,
                                              viewport.screenY + item.y, item.alpha);
            if (drawn == D3DXERR_INVALIDDATA) sayUnreadable(worldTextures(), item.textureId);
            continue;
        }
        // The part left of or above the viewport's origin is cut off.
        D3DSURFACE_DESC level{};
        // The source rectangle needs the picture's right and bottom edges, which only the texture
        // can tell.
        if (FAILED(texture->GetLevelDesc(0, &level))) continue;
        // A picture 100 wide at x = -30 gives the columns 30 to 99, drawn at the viewport's left
        // edge; a coordinate that is not negative cuts nothing on its axis.
        const RECT visible{std::max(0, -item.x), std::max(0, -item.y), static_cast<LONG>(level.Width),
                           static_cast<LONG>(level.Height)};
        const HRESULT drawn = drawTexture(texture, &visible, viewport.screenX + std::max(item.x, 0),
                                          viewport.screenY + std::max(item.y, 0), item.alpha);
        if (drawn == D3DXERR_INVALIDDATA) sayUnreadable(worldTextures(), item.textureId);
    }
    list.clear();
}

void DirectXGraphics::sayUnreadable(const DirectXTextureManager& textures, std::int32_t textureId) {
    const std::vector<std::wstring>& paths = textures.getTexturePaths();
    // The id serves as an index into the paths; one outside them has no name to report, so nothing
    // is logged.
    if (textureId < 0 || static_cast<std::size_t>(textureId) >= paths.size()) return;
    game.writeToLog(L"\nThe picture \"" + paths[static_cast<std::size_t>(textureId)] +
                    L"\" cannot be read; the game goes on without it.");
}

void DirectXGraphics::drawGuiRenderList() {
    RenderList& list = guiRenderList();
    list.resetIterator();
    while (list.hasNext()) {
        const RenderItem item = list.next();
        IDirect3DTexture9* texture = guiTextures().getTexture(item.textureId);
        if (!texture) continue;
        const HRESULT drawn = drawTexture(texture, nullptr, item.x, item.y, item.alpha);
        if (drawn == D3DXERR_INVALIDDATA) {
            sayUnreadable(guiTextures(), item.textureId);
        } else if (FAILED(drawn)) {
            // Other failures are logged here for each item, whereas the world list reports
            // unreadable pictures only.
            game.writeToLog(L"\nspriteHandler->Draw: FAILED");
        }
    }
    list.clear();
}

// Draws through the sprite batch, so it belongs between Begin and End. An item colour of 0 stands
// for textColor.
void DirectXGraphics::drawTextItem(const TextItem& item) {
    // The rectangle takes edges, not sizes: x = 10 with a width of 200 gives a right edge of 210.
    textRect = RECT{item.x, item.y, item.x + item.width, item.y + item.height};
    if (!textFont) return;
    // Format 0: left- and top-aligned, clipped to the rectangle.
    if (textFont->DrawTextW(spriteHandler.get(), item.text, -1, &textRect, 0,
                            item.color ? item.color : textColor) < 0) {
        game.writeToLog(L"\ntextFont->DrawText: FAILED");
    }
}

void DirectXGraphics::setTransparentColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    // D3DX reads a colour key of 0 as no key at all; with full alpha even black can be one.
    // Textures already loaded keep their old key until they are loaded again.
    transparentColor = D3DCOLOR_ARGB(255, red, green, blue);
}

void DirectXGraphics::setTextColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    textColor = D3DCOLOR_ARGB(255, red, green, blue);
}

D3DSURFACE_DESC DirectXGraphics::backBufferDesc() const {
    D3DSURFACE_DESC desc{};
    IDirect3DSurface9* backBuffer = nullptr;
    if (!graphicsDevice ||
        FAILED(graphicsDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) {
        return desc;
    }
    // GetBackBuffer hands out a reference of its own. It has to be released, since one still held
    // would make a later Reset fail.
    const ComOwner<IDirect3DSurface9> owned(backBuffer);
    owned->GetDesc(&desc);
    return desc;
}

std::int32_t DirectXGraphics::backBufferHeight() {
    // Gives 0 without a device, because the description then stays zeroed.
    return static_cast<std::int32_t>(backBufferDesc().Height);
}

std::int32_t DirectXGraphics::backBufferWidth() {
    return static_cast<std::int32_t>(backBufferDesc().Width);
}

void DirectXGraphics::releaseAll() {
    // Released in the reverse order of creation, each object before the one it was made from.
    textFont.reset();
    spriteHandler.reset();
    graphicsDevice.reset();
    d3d.reset();
}

HRESULT DirectXGraphics::presentFrame() {
    if (!presentParameters.Windowed || !presentParameters.hDeviceWindow) {
        // Full screen flips the whole back buffer, where no rectangle is allowed; without a window
        // there is no area to work out.
        return graphicsDevice->Present(nullptr, nullptr, nullptr, nullptr);
    }
    const RECT area = pictureAreaOf(presentParameters.hDeviceWindow);
    // Reported as success, so drawFrame does not log a failed Present for every frame of a
    // minimised window.
    if (area.right <= area.left || area.bottom <= area.top) return D3D_OK;  // minimised: nothing to show
    // The null source means the whole back buffer, which Direct3D stretches to the size of the
    // area.
    return graphicsDevice->Present(nullptr, &area, nullptr, nullptr);
}
