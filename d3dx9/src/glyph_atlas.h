// A font's glyphs, drawn once each by GDI with antialiasing and kept in textures: white, the coverage in the
// alpha, so that a sprite drawn with the text's colour gives the coloured text.
#pragma once

#include <d3d9.h>
#include <windows.h>

#include <map>
#include <vector>

#include "com_object.h"

struct Glyph {
    IDirect3DTexture9* page = nullptr;  // none for a glyph with no ink, such as the space
    RECT source{};                      // where the glyph is in its page
    int left = 0;                       // from the pen to the glyph's left edge
    int top = 0;                        // from the line's top to the glyph's top edge
    int advance = 0;                    // from this pen position to the next
};

class GlyphAtlas {
public:
    // The font is selected into the device context, which the atlas uses but does not own.
    GlyphAtlas(IDirect3DDevice9& device, HDC fontContext);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The character's glyph, drawn into a page the first time it is asked for; nothing when GDI cannot
    // draw it.
    const Glyph* glyph(wchar_t character);
    int ascent() const { return metrics.tmAscent; }
    int lineHeight() const { return metrics.tmHeight; }
    const TEXTMETRICW& textMetrics() const { return metrics; }

private:
    bool place(int width, int height, Glyph& glyph);

    IDirect3DDevice9& device;
    HDC context;
    TEXTMETRICW metrics{};
    std::map<wchar_t, Glyph> glyphs;
    // Managed pages keep their pixels through a device reset.
    std::vector<ComHeld<IDirect3DTexture9>> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};
