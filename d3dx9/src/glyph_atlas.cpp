/*
 * Looks up a character's glyph in a map and, on a miss, has GDI rasterise it, finds room in a
 * texture page and writes its coverage there as alpha. Pages fill in shelves, left to right and
 * then down. The shelf position describes the last page alone, so earlier pages get no more
 * glyphs. The font must be selected into the context before construction, because the metrics are
 * read once there and every glyph's top is measured from them.
 */
#include "glyph_atlas.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int pageSide = 512;
constexpr int glyphGap = 1;      // between glyphs in a page, so that no filter reads a neighbour
constexpr UINT grayLevels = 64;  // GGO_GRAY8_BITMAP's coverage runs from 0 to 64

MAT2 identityTransform() {
    MAT2 matrix{};
    matrix.eM11.value = 1;
    matrix.eM22.value = 1;
    return matrix;
}

}  // namespace

GlyphAtlas::GlyphAtlas(IDirect3DDevice9& device, HDC fontContext) : device(device), context(fontContext) {
    GetTextMetricsW(context, &metrics);
}

bool GlyphAtlas::place(int width, int height, Glyph& glyph) {
    if (width > pageSide || height > pageSide) return false;
    // A 10 x 12 glyph at (0, 0) moves shelfX to 11. When a later one no longer fits the width, the
    // next shelf starts at 0 + 12 + 1 = 13.
    if (pages.empty() || shelfX + width > pageSide) {
        shelfY += shelfHeight + glyphGap;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (pages.empty() || shelfY + height > pageSide) {
        ComHeld<IDirect3DTexture9> page;
        if (FAILED(device.CreateTexture(pageSide, pageSide, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                        page.put(), nullptr)))
            return false;
        pages.push_back(std::move(page));
        shelfX = 0;
        shelfY = 0;
        shelfHeight = 0;
    }
    // A plain pointer: pages owns the texture and keeps it as long as the atlas lives.
    glyph.page = pages.back().get();
    glyph.source = RECT{shelfX, shelfY, shelfX + width, shelfY + height};
    shelfX += width + glyphGap;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

const Glyph* GlyphAtlas::glyph(wchar_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return &found->second;

    const MAT2 transform = identityTransform();
    GLYPHMETRICS shape{};
    // With no buffer GDI returns the bytes needed and fills in the shape.
    const DWORD size = GetGlyphOutlineW(context, character, GGO_GRAY8_BITMAP, &shape, 0, nullptr, &transform);
    if (size == GDI_ERROR) return nullptr;
    Glyph made;
    made.advance = shape.gmCellIncX;
    made.left = shape.gmptGlyphOrigin.x;
    // GDI measures the origin upwards from the baseline: ascent 14 and origin 10 put the glyph 4
    // pixels below the line's top.
    made.top = metrics.tmAscent - shape.gmptGlyphOrigin.y;
    const int width = static_cast<int>(shape.gmBlackBoxX);
    const int height = static_cast<int>(shape.gmBlackBoxY);
    // A glyph without ink (the space) reports an empty bitmap and a nominal 1 x 1 box.
    if (size > 0 && width > 0 && height > 0) {
        std::vector<std::uint8_t> coverage(size);
        if (GetGlyphOutlineW(context, character, GGO_GRAY8_BITMAP, &shape, size, coverage.data(),
                             &transform) == GDI_ERROR)
            return nullptr;
        if (!place(width, height, made)) return nullptr;
        D3DLOCKED_RECT locked{};
        if (FAILED(made.page->LockRect(0, &locked, &made.source, 0))) return nullptr;
        const int rowBytes = (width + 3) / 4 * 4;  // the bitmap's rows are padded to four bytes
        for (int y = 0; y < height; ++y) {
            // pBits already points at the locked rectangle's corner, so rows and columns count
            // from 0.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked.pBits) +
                                                         std::ptrdiff_t{y} * locked.Pitch);
            for (int x = 0; x < width; ++x) {
                const UINT level =
                    std::min<UINT>(coverage[static_cast<std::size_t>(y * rowBytes + x)], grayLevels);
                // Rounded to nearest: level 32 gives (8160 + 32) / 64 = 128, and 64 gives 255.
                const auto alpha = static_cast<std::uint32_t>((level * 255 + grayLevels / 2) / grayLevels);
                row[x] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
        made.page->UnlockRect(0);
    }
    // Map entries do not move, so the pointer outlasts later insertions.
    return &glyphs.emplace(character, made).first->second;
}
