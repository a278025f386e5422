// The D3DX font: a face found through fontconfig, drawn with SDL2_ttf at the asked cell height.
#include <SDL_ttf.h>
#include <compat/testing.h>
#include <d3dx9.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "backend.h"
#include "com_object.h"
#include "d3d9_device.h"
#include "d3dx9_font_face.h"
#include "wide_text.h"

namespace compat::detail {
namespace {

// The DrawText format flags this font understands; the left, top, clipped layout is 0.
constexpr DWORD singleLine = 0x20;  // DT_SINGLELINE
constexpr DWORD noClip = 0x100;     // DT_NOCLIP
constexpr DWORD noPrefix = 0x800;   // DT_NOPREFIX: there is no prefix handling to switch off
// Any bit outside this mask makes DrawTextW return 0 without drawing.
constexpr DWORD understoodFormat = singleLine | noClip | noPrefix;

// One rendered line of text; width and height are the pixel size of the whole picture, before
// clipping.
struct DrawnLine {
    std::unique_ptr<DevicePicture> picture;
    int width = 0;
    int height = 0;
};

// Kept lines are found by a view of their text and their colour, so that drawing one allocates nothing.
using LineKey = std::pair<std::wstring, D3DCOLOR>;
using LineView = std::pair<std::wstring_view, D3DCOLOR>;
struct LineOrder {
    using is_transparent = void;
    static LineView view(const LineKey& key) { return {key.first, key.second}; }
    static LineView view(const LineView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return view(a) < view(b);
    }
};

// The largest point size whose line height is at most the cell height, as a GDI font of that height.
void fitCellHeight(TTF_Font* font, int cellHeight) {
    // The size steps down while the line is too tall, then up while the next size still fits. For
    // a cell of 20, if size 17 gives a line of 20 and size 18 one of 21, the result is 17. It
    // never goes below 1, even when that is still too tall.
    int size = cellHeight;
    TTF_SetFontSize(font, size);
    while (size > 1 && TTF_FontHeight(font) > cellHeight) TTF_SetFontSize(font, --size);
    for (;;) {
        TTF_SetFontSize(font, size + 1);
        if (TTF_FontHeight(font) > cellHeight) break;
        ++size;
    }
    // The loop ends with the font set one size too large, so the last fitting size is set again.
    TTF_SetFontSize(font, size);
}

class Font final : public ComObject<ID3DXFont> {
public:
    Font(Device& device, TTF_Font* font) : device(ComRef<Device>::share(&device)), font(font) {}
    ~Font() override {
        // The order matters: the pictures go while the device is still held, and the font is
        // closed before TTF_Quit may shut the library down.
        dropDrawnLines();
        TTF_CloseFont(font);
        TTF_Quit();
    }

    INT WINAPI DrawTextW(LPD3DXSPRITE, LPCWSTR text, INT count, LPRECT rect, DWORD format,
                         D3DCOLOR color) override {
        if (!text || !rect || (format & ~understoodFormat)) return 0;
        if (backend().callFails(testing::FailingCall::DrawText)) return -1;
        std::wstring& all = textBuffer;
        if (count < 0)
            all.assign(text);
        else
            all.assign(text, static_cast<std::size_t>(count));
        if (format & singleLine) std::replace(all.begin(), all.end(), L'\n', L' ');
        if (!device->rendererAlive()) {
            forgetDrawnLines();
            return 0;
        }
        if (device->rendererGeneration() != generation) forgetDrawnLines();

        const int lineSkip = TTF_FontLineSkip(font);
        int y = rect->top;
        int lines = 0;
        std::size_t start = 0;
        while (start <= all.size()) {
            std::size_t end = all.find(L'\n', start);
            if (end == std::wstring::npos) end = all.size();
            drawLine(std::wstring_view(all).substr(start, end - start), rect->left, y, *rect,
                     !(format & noClip), color);
            y += lineSkip;
            ++lines;
            start = end + 1;
        }
        return lines * TTF_FontHeight(font) + (lines - 1) * (lineSkip - TTF_FontHeight(font));
    }

    HRESULT WINAPI OnLostDevice() override {
        dropDrawnLines();
        return D3D_OK;
    }
    // Nothing to rebuild: each line is rendered again when it is next drawn.
    HRESULT WINAPI OnResetDevice() override { return D3D_OK; }

private:
    void drawLine(std::wstring_view line, int x, int y, const RECT& clip, bool clipped, D3DCOLOR color) {
        if (line.empty()) return;
        const DrawnLine* drawn = lineTexture(line, color);
        if (!drawn) return;
        SDL_Rect source{0, 0, drawn->width, drawn->height};
        SDL_Rect target{x, y, drawn->width, drawn->height};
        if (clipped) {
            const int left = std::max(x, static_cast<int>(clip.left));
            const int top = std::max(y, static_cast<int>(clip.top));
            const int right = std::min(x + drawn->width, static_cast<int>(clip.right));
            const int bottom = std::min(y + drawn->height, static_cast<int>(clip.bottom));
            if (right <= left || bottom <= top) return;
            source = {left - x, top - y, right - left, bottom - top};
            target = {left, top, right - left, bottom - top};
        }
        device->drawPicture(*drawn->picture, source,
                            SDL_FPoint{static_cast<float>(target.x), static_cast<float>(target.y)},
                            (color & 0xFF000000u) | 0x00FFFFFFu, true);
    }

    // The score line changes rarely: its picture is kept until the text or the colour changes.
    const DrawnLine* lineTexture(std::wstring_view line, D3DCOLOR color) {
        if (auto found = drawnLines.find(LineView{line, color & 0x00FFFFFF}); found != drawnLines.end())
            return &found->second;
        if (drawnLines.size() >= 32) dropDrawnLines();

        const SDL_Color ink{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                            static_cast<Uint8>(color), 255};
        LineKey key{std::wstring(line), color & 0x00FFFFFF};
        SurfacePtr rendered(TTF_RenderUTF8_Blended(font, toUtf8(key.first.c_str()).c_str(), ink));
        if (!rendered) return nullptr;
        SurfacePtr pixels(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!pixels) return nullptr;
        DrawnLine drawn{std::make_unique<DevicePicture>(std::move(pixels)), rendered->w, rendered->h};
        if (!device->preparePicture(*drawn.picture)) return nullptr;
        generation = device->rendererGeneration();
        return &drawnLines.emplace(std::move(key), std::move(drawn)).first->second;
    }

    void dropDrawnLines() {
        if (!device->rendererAlive()) forgetDrawnLines();
        drawnLines.clear();
    }
    // The renderer that made them is gone; the pictures know not to destroy its textures.
    void forgetDrawnLines() {
        drawnLines.clear();
        generation = device->rendererGeneration();
    }

    ComRef<Device> device;
    TTF_Font* font;
    std::map<LineKey, DrawnLine, LineOrder> drawnLines;
    std::wstring textBuffer;  // the text being drawn, kept so that its room is reused
    unsigned generation = 0;
};

}  // namespace
}  // namespace compat::detail

using namespace compat::detail;

HRESULT WINAPI D3DXCreateFontW(LPDIRECT3DDEVICE9 device, INT height, UINT, UINT weight, UINT, BOOL italic,
                               DWORD, DWORD, DWORD, DWORD pitchAndFamily, LPCWSTR faceName,
                               LPD3DXFONT* font) {
    if (!font) return D3DERR_INVALIDCALL;
    *font = nullptr;
    // A height of 0 asks for the system's default size, which this layer does not have.
    if (!device || height == 0) return D3DERR_INVALIDCALL;
    if (backend().refusesFont()) return D3DERR_NOTAVAILABLE;
    const FontRequest request{faceName ? toUtf8(faceName) : std::string(), pitchAndFamily,
                              weight >= FW_SEMIBOLD, italic != FALSE};
    if (TTF_Init() != 0) return D3DERR_NOTAVAILABLE;
    // A negative height is the character height without the internal leading: the em size.
    const auto open = [&](const std::string& file) {
        return TTF_OpenFont(file.c_str(), height < 0 ? -height : height);
    };
    TTF_Font* face = nullptr;
    for (const std::string& file : likelyFontFiles(request)) {
        if ((face = open(file))) break;
    }
    if (!face) {
        const std::string file = findFontFile(request);
        if (!file.empty()) face = open(file);
        if (face) backend().fontFileFound(request, file);
    }
    if (!face) {
        TTF_Quit();
        return D3DERR_NOTAVAILABLE;
    }
    if (height > 0) fitCellHeight(face, height);
    *font = new Font(*static_cast<Device*>(device), face);
    return D3D_OK;
}
