/*
 * Turns the attributes of a font request into a fontconfig pattern and returns the path of the
 * closest match. The requested family is added first and a generic one second, so a face that is
 * not installed falls back to one of a similar kind.
 */
#include "d3dx9_font_face.h"

#include <fontconfig/fontconfig.h>
#include <wingdi.h>

#include <cstdlib>
#include <memory>

namespace compat::detail {
namespace {

// The high four bits hold the family and the low four the pitch. The family decides first: 0x31 is
// FF_MODERN and gives monospace, while 0x01 names no family and gives monospace through
// FIXED_PITCH.
const char* genericFamily(unsigned pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case FF_MODERN:
            return "monospace";
        case FF_ROMAN:
            return "serif";
        default:
            return (pitchAndFamily & 0x0F) == FIXED_PITCH ? "monospace" : "sans-serif";
    }
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::string findFontFile(const std::string& faceName, unsigned pitchAndFamily, bool bold, bool italic) {
    // Fontconfig keeps its configuration until told to let it go; the process lets it go at its end.
    static const bool releasedAtExit = std::atexit([] { FcFini(); }) == 0;
    static_cast<void>(releasedAtExit);
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return {};
    const auto* family =
        reinterpret_cast<const FcChar8*>(faceName.empty() ? genericFamily(pitchAndFamily) : faceName.c_str());
    FcPatternAddString(pattern.get(), FC_FAMILY, family);
    if (!faceName.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(genericFamily(pitchAndFamily)));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Bitmap faces are ruled out because the caller sets the font to arbitrary sizes.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been made on the pattern, in this order.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    // The string belongs to the match, so it is copied out before the match is destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace compat::detail
