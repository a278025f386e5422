// The D3DX font: a GDI font whose glyphs are drawn once into textures and then as sprites.
#include <d3dx9.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <new>
#include <string_view>

#include "com_object.h"
#include "glyph_atlas.h"
#include "sprite.h"

namespace {

// The DrawText format flags this font understands; the left, top, clipped layout is 0.
constexpr DWORD understoodFormat = DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;

// Said once where a developer looks (a debugger, or Wine's debug channel) and on the error stream.
void reportOnce(const wchar_t* what) {
    // Nothing here remembers what was said; drawLine guards its own call with glyphFailureSaid.
    OutputDebugStringW(what);
    std::fwprintf(stderr, L"%ls\n", what);
}

// DrawTextW splits the text into lines, drawLine walks a pen along each, and drawGlyph clips a
// glyph and hands it to the sprite batch. The object owns the GDI font and the device context it
// is given. A null atlas means GDI failed: drawing then returns 0, while preloading still reports
// success.
class Font final : public ComObject<ID3DXFont> {
public:
    Font(IDirect3DDevice9& device, const D3DXFONT_DESCW& desc, HFONT gdiFont, HDC context)
        : device(ComHeld<IDirect3DDevice9>::share(&device)), desc(desc), gdiFont(gdiFont), context(context) {
        if (context && gdiFont) {
            // The font is selected before the atlas is built on this context, and the object it
            // displaces is kept for the destructor to put back.
            previousFont = SelectObject(context, gdiFont);
            atlas = std::make_unique<GlyphAtlas>(device, context);
        }
    }
    ~Font() override {
        // The atlas was built on the context, so it goes first. The old font is then selected
        // back, since GDI should not be asked to delete a font still selected into a context.
        atlas.reset();
        if (context) {
            if (previousFont) SelectObject(context, previousFont);
            DeleteDC(context);
        }
        if (gdiFont) DeleteObject(gdiFont);
    }

    HRESULT WINAPI GetDevice(IDirect3DDevice9** out) override {
        if (!out) return D3DERR_INVALIDCALL;
        // The caller receives a reference of its own and must release it.
        device->AddRef();
        *out = device.get();
        return D3D_OK;
    }
    HRESULT WINAPI GetDescA(D3DXFONT_DESCA*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetDescW(D3DXFONT_DESCW* out) override {
        if (!out) return D3DERR_INVALIDCALL;
        *out = desc;
        return D3D_OK;
    }
    WINBOOL WINAPI GetTextMetricsA(TEXTMETRICA*) override { return FALSE; }
    WINBOOL WINAPI GetTextMetricsW(TEXTMETRICW* out) override {
        if (!out || !atlas) return FALSE;
        *out = atlas->textMetrics();
        return TRUE;
    }
    HDC WINAPI GetDC() override { return context; }
    HRESULT WINAPI GetGlyphData(UINT, IDirect3DTexture9**, RECT*, POINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI PreloadCharacters(UINT first, UINT last) override {
        if (!atlas) return D3D_OK;
        // The 0xFFFF bound keeps the cast within 16 bits and also ends the loop when last is the
        // largest UINT, where character <= last alone would never turn false.
        for (UINT character = first; character <= last && character <= 0xFFFF; ++character)
            atlas->glyph(static_cast<wchar_t>(character));
        return D3D_OK;
    }
    HRESULT WINAPI PreloadGlyphs(UINT, UINT) override { return E_NOTIMPL; }
    HRESULT WINAPI PreloadTextA(const char*, INT) override { return E_NOTIMPL; }
    HRESULT WINAPI PreloadTextW(const WCHAR* text, INT count) override {
        if (!text) return D3DERR_INVALIDCALL;
        if (!atlas) return D3D_OK;
        // A negative count means the text ends at its null; otherwise exactly count characters are
        // taken.
        const std::wstring_view all = count < 0 ? std::wstring_view(text) : std::wstring_view(text, count);
        for (const wchar_t character : all) atlas->glyph(character);
        return D3D_OK;
    }
    INT WINAPI DrawTextA(ID3DXSprite*, const char*, INT, RECT*, DWORD, D3DCOLOR) override { return 0; }

    INT WINAPI DrawTextW(ID3DXSprite* sprite, const WCHAR* text, INT count, RECT* rect, DWORD format,
                         D3DCOLOR color) override {
        // One flag outside understoodFormat, such as DT_CENTER or DT_CALCRECT, refuses the whole
        // call: nothing is drawn and 0 is returned.
        if (!text || !rect || (format & ~understoodFormat)) return 0;
        // A font GDI could not make draws nothing; that was said when it was made.
        if (!atlas) return 0;
        const std::wstring_view all = count < 0 ? std::wstring_view(text) : std::wstring_view(text, count);

        // Without the caller's batch the text is drawn in one of its own.
        ID3DXSprite* batch = sprite;
        if (!batch) {
            // The sprite is made at the first call that needs it and kept for later ones. ComHeld
            // takes over the reference a new object starts with.
            if (!ownSprite) ownSprite.reset(new (std::nothrow) Sprite(*device.get()));
            if (!ownSprite || FAILED(ownSprite->Begin(D3DXSPRITE_ALPHABLEND))) return 0;
            batch = ownSprite.get();
        }
        int lines = 0;
        std::size_t start = 0;
        // The <= lets empty text count as one line and a final line break open another. For "A\n",
        // size 2, the first pass draws "A" and sets start to 2; the second finds an empty line and
        // sets start to 3, so two lines are counted.
        while (start <= all.size()) {
            std::size_t end = (format & DT_SINGLELINE) ? all.size() : all.find(L'\n', start);
            if (end == std::wstring_view::npos) end = all.size();
            std::wstring_view line = all.substr(start, end - start);
            // A "\r\n" break leaves its "\r" at the end of the line, and it must not be drawn as a
            // space.
            if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
            drawLine(*batch, line, rect->left, rect->top + lines * atlas->lineHeight(), *rect,
                     !(format & DT_NOCLIP), color);
            ++lines;
            start = end + 1;
        }
        // Only a batch begun here is ended; the caller's stays open for its further drawing.
        if (!sprite) ownSprite->End();
        return lines * atlas->lineHeight();
    }

    HRESULT WINAPI OnLostDevice() override {
        // The glyph pages are managed and outlive a reset; only a batch of the font's own must go.
        if (ownSprite) ownSprite->OnLostDevice();
        return D3D_OK;
    }
    HRESULT WINAPI OnResetDevice() override {
        if (ownSprite) ownSprite->OnResetDevice();
        return D3D_OK;
    }

private:
    void drawLine(ID3DXSprite& batch, std::wstring_view line, int x, int y, const RECT& clip, bool clipped,
                  D3DCOLOR color) {
        int pen = x;
        for (wchar_t character : line) {
            // A line break inside a single line shows as a space, as the Linux build draws it.
            if (character == L'\n' || character == L'\r') character = L' ';
            const Glyph* glyph = atlas->glyph(character);
            // A missing glyph doesn't move the pen, so the next character takes its place. The
            // report is made once for each font object, not at each frame.
            if (!glyph) {
                if (!glyphFailureSaid) {
                    reportOnce(L"Kivarro: GDI cannot draw a character of the text; it is left out.");
                    glyphFailureSaid = true;
                }
                continue;
            }
            // A glyph without a page has nothing to draw but still advances the pen below.
            if (glyph->page)
                drawGlyph(batch, *glyph, pen + glyph->left, y + glyph->top, clip, clipped, color);
            pen += glyph->advance;
        }
    }

    static void drawGlyph(ID3DXSprite& batch, const Glyph& glyph, int x, int y, const RECT& clip,
                          bool clipped, D3DCOLOR color) {
        RECT source = glyph.source;
        // The source rectangle is cut by as much as the target, so the glyph is cropped, not
        // squeezed. A glyph 10 wide with source 10 to 20, placed at x = -4 against a clip starting
        // at 0, keeps source 14 to 20 and is drawn at x = 0.
        if (clipped) {
            const LONG width = source.right - source.left;
            const LONG height = source.bottom - source.top;
            const LONG left = std::max<LONG>(x, clip.left);
            const LONG top = std::max<LONG>(y, clip.top);
            const LONG right = std::min<LONG>(x + width, clip.right);
            const LONG bottom = std::min<LONG>(y + height, clip.bottom);
            // Nothing of the glyph lies inside the clip rectangle.
            if (right <= left || bottom <= top) return;
            source = RECT{source.left + (left - x), source.top + (top - y), source.left + (right - x),
                          source.top + (bottom - y)};
            x = left;
            y = top;
        }
        const D3DXVECTOR3 position(static_cast<float>(x), static_cast<float>(y), 0.0f);
        batch.Draw(glyph.page, &source, nullptr, &position, color);
    }

    ComHeld<IDirect3DDevice9> device;
    D3DXFONT_DESCW desc;
    HFONT gdiFont;
    HDC context;
    HGDIOBJ previousFont = nullptr;
    std::unique_ptr<GlyphAtlas> atlas;
    // Members are destroyed in reverse order, so this sprite is released before the reference to
    // the device it was made on.
    ComHeld<Sprite> ownSprite;
    bool glyphFailureSaid = false;
};

}  // namespace

HRESULT WINAPI D3DXCreateFontW(IDirect3DDevice9* device, INT height, UINT width, UINT weight, UINT mipLevels,
                               WINBOOL italic, DWORD charSet, DWORD outputPrecision, DWORD quality,
                               DWORD pitchAndFamily, const WCHAR* faceName, ID3DXFont** font) {
    if (!font) return D3DERR_INVALIDCALL;
    *font = nullptr;
    if (!device) return D3DERR_INVALIDCALL;
    // The zeroed description keeps FaceName terminated, as at most LF_FACESIZE - 1 characters are
    // copied; a longer name is cut. The description holds the values asked for, and GetDescW
    // returns those even where GDI is given others, as with the quality.
    D3DXFONT_DESCW desc{};
    desc.Height = height;
    desc.Width = width;
    desc.Weight = weight;
    desc.MipLevels = mipLevels;
    desc.Italic = italic;
    desc.CharSet = static_cast<BYTE>(charSet);
    desc.OutputPrecision = static_cast<BYTE>(outputPrecision);
    desc.Quality = static_cast<BYTE>(quality);
    desc.PitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName) wcsncpy(desc.FaceName, faceName, LF_FACESIZE - 1);

    LOGFONTW logical{};
    logical.lfHeight = height;
    logical.lfWidth = static_cast<LONG>(width);
    logical.lfWeight = static_cast<LONG>(weight);
    logical.lfItalic = italic ? TRUE : FALSE;
    logical.lfCharSet = desc.CharSet;
    logical.lfOutPrecision = desc.OutputPrecision;
    // Glyphs are read as coverage levels, antialiased whatever quality is asked.
    logical.lfQuality = ANTIALIASED_QUALITY;
    logical.lfPitchAndFamily = desc.PitchAndFamily;
    wcsncpy(logical.lfFaceName, desc.FaceName, LF_FACESIZE - 1);

    HFONT gdiFont = CreateFontIndirectW(&logical);
    HDC context = gdiFont ? CreateCompatibleDC(nullptr) : nullptr;
    // Without GDI's font the game still runs, without its text, rather than stopping at start-up.
    if (!gdiFont || !context) reportOnce(L"Kivarro: GDI cannot make the text's font; no text is drawn.");
    *font = new (std::nothrow) Font(*device, desc, gdiFont, context);
    // When the allocation fails, the constructor never ran and nothing owns the handles, so they
    // are freed here. Otherwise the Font frees them, even when only the GDI font could be made.
    if (!*font) {
        if (context) DeleteDC(context);
        if (gdiFont) DeleteObject(gdiFont);
        return E_OUTOFMEMORY;
    }
    return D3D_OK;
}
