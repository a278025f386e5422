/*
 * Finds bold font files through fontconfig and stamps lines of text onto a Canvas with SDL2_ttf.
 * create() starts both libraries and fills files_ with a path for each face, so a renderer it
 * returns can look any of them up. Measuring and drawing both go through font(), which opens a
 * face at a given size on first use and keeps it in fonts_. The destructor releases those fonts
 * and then both libraries, so no font pointer may outlive the renderer.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace assetgen {
namespace {

// The file of the named family in bold, or "" when fontconfig only offers a substitute.
std::string findBoldFace(const char* family) {
    // Stays empty unless all the checks on the match pass, and create() treats empty as a missing
    // font.
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontMatch returns the closest font it has, not necessarily the one asked for, hence the
    // comparison of family and weight below.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* matchedFile = nullptr;
        int weight = 0;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(matchedFamily)) == family && weight >= FC_WEIGHT_BOLD)
            file = reinterpret_cast<char*>(matchedFile);
        // matchedFamily and matchedFile point into this pattern, so the path has to be copied into
        // file before this call.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::create() {
    // Made first, so that its destructor closes fontconfig and SDL2_ttf on every way out.
    std::unique_ptr<TextRenderer> renderer(new TextRenderer());
    if (!FcInit()) {
        std::fprintf(stderr, "assetgen: fontconfig cannot start\n");
        return nullptr;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: SDL2_ttf cannot start: %s\n", TTF_GetError());
        return nullptr;
    }
    const std::pair<Face, const char*> wanted[] = {
        {Face::Sans, "DejaVu Sans"}, {Face::Serif, "DejaVu Serif"}, {Face::Mono, "DejaVu Sans Mono"}};
    for (const auto& [face, family] : wanted) {
        std::string file = findBoldFace(family);
        if (file.empty()) {
            std::fprintf(stderr,
                         "assetgen: no bold \"%s\" font found through fontconfig; install the Debian package "
                         "fonts-dejavu-core (scripts/install-deps.sh)\n",
                         family);
            return nullptr;
        }
        renderer->files_[face] = file;
    }
    return renderer;
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed while SDL2_ttf is still running, so this loop comes before TTF_Quit.
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    TTF_Quit();
    FcFini();
}

// Returns a cached font that the renderer owns; callers must not close it. A font that cannot be
// opened ends the program, so callers need no null check.
TTF_Font* TextRenderer::font(Face face, int size) {
    auto found = fonts_.find({face, size});
    if (found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(files_[face].c_str(), size);
    if (!opened) {
        std::fprintf(stderr, "assetgen: cannot open %s: %s\n", files_[face].c_str(), TTF_GetError());
        std::abort();
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    fonts_[{face, size}] = opened;
    return opened;
}

// Measures the letters alone: outline and shadow add nothing to the result. It stays 0 if SDL2_ttf
// cannot measure the text.
int TextRenderer::width(const std::string& text, const TextStyle& style) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font(style.face, style.size), text.c_str(), &w, &h);
    return w;
}

int TextRenderer::lineHeight(const TextStyle& style) {
    return TTF_FontHeight(font(style.face, style.size));
}

void TextRenderer::draw(Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y,
                        Align align) {
    if (text.empty()) return;
    TTF_Font* f = font(style.face, style.size);
    const int left = align == Align::Centre ? x - width(text, style) / 2 : x;
    // Renders the whole line again in one colour and draws it shifted by (dx, dy). If rendering or
    // conversion fails, that layer is skipped.
    auto stamp = [&](Rgba colour, int dx, int dy) {
        SurfacePtr glyphs(
            TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
        if (!glyphs) return;
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha, so alpha is at offset
        // 3 below.
        SurfacePtr tinted(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (colour.a != 255 && tinted) {
            auto* p = static_cast<std::uint8_t*>(tinted->pixels);
            for (int j = 0; j < tinted->h; ++j)
                for (int i = 0; i < tinted->w; ++i) {
                    // Rows are stepped by pitch because a surface row may be padded beyond w * 4
                    // bytes.
                    std::uint8_t& a = p[j * tinted->pitch + i * 4 + 3];
                    // Scales the smooth glyph edge by the style's alpha: coverage 200 with
                    // colour.a 128 gives 200 * 128 / 255 = 100.
                    a = static_cast<std::uint8_t>(a * colour.a / 255);
                }
        }
        if (tinted) canvas.draw(tinted.get(), left + dx, y + dy);
    };
    // Layers go from back to front: shadow, outline, then the letters, which would otherwise be
    // covered.
    if (style.shadow.a) stamp(style.shadow, style.shadowOffset, style.shadowOffset);
    if (style.outline.a && style.outlineWidth > 0)
        for (int dy = -style.outlineWidth; dy <= style.outlineWidth; ++dy)
            for (int dx = -style.outlineWidth; dx <= style.outlineWidth; ++dx)
                if ((dx || dy) && dx * dx + dy * dy <= style.outlineWidth * style.outlineWidth + 1)
                    stamp(style.outline, dx, dy);
    stamp(style.colour, 0, 0);
}

}  // namespace assetgen
