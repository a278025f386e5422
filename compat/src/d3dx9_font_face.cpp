/*
 * Maps a font request to a file path, either cheaply or through a full fontconfig match. The cheap
 * way checks the answer stored for the same request, then a fixed DejaVu path, and keeps only
 * files that exist. The full way builds a fontconfig pattern from the same fields and returns the
 * path of the best match. Reading and writing the stored answers share one key and one path
 * function, so a change to either applies to both sides.
 */
#include "d3dx9_font_face.h"

#include <fontconfig/fontconfig.h>
#include <wingdi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace compat::detail {
namespace {

const char* genericFamily(unsigned pitchAndFamily) {
    // The high four bits hold the family and the low four the pitch. A fixed pitch counts only
    // when the family is neither modern nor roman: 0x21 (swiss, fixed) gives monospace, but 0x11
    // (roman, fixed) gives serif.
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

// The key of a request in the file of remembered answers: one line per request, the key, a tab, the file.
std::string keyOf(const FontRequest& request) {
    // An unnamed request is stored under its generic family, so a bold roman one becomes
    // "serif:bold:roman".
    const std::string family =
        request.faceName.empty() ? genericFamily(request.pitchAndFamily) : request.faceName;
    return family + (request.bold ? ":bold" : ":regular") + (request.italic ? ":italic" : ":roman");
}

std::filesystem::path rememberedFile() {
    // A variable that is set but empty counts as unset. With neither usable the path is empty, and
    // nothing is read or stored.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "kivarro" / "font-files";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "kivarro" / "font-files";
    return {};
}

std::string rememberedFontFile(const std::string& key) {
    const std::filesystem::path path = rememberedFile();
    if (path.empty()) return {};
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The size test comes first so that the index of the tab is inside the line. Requiring the
        // tab right after the key stops a longer key with the same beginning from matching.
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '\t')
            return line.substr(key.size() + 1);
    }
    return {};
}

std::string knownFontFile(const FontRequest& request) {
    if (!request.faceName.empty()) return {};
    const std::string family = genericFamily(request.pitchAndFamily);
    const std::string base = family == "monospace" ? "DejaVuSansMono"
                             : family == "serif"   ? "DejaVuSerif"
                                                   : "DejaVuSans";
    // DejaVu names the slanted serif faces Italic and the slanted sans and mono ones Oblique. A
    // bold italic serif request gives DejaVuSerif-BoldItalic.ttf, a plain sans one DejaVuSans.ttf
    // without a hyphen.
    const char* slant = family == "serif" ? "Italic" : "Oblique";
    std::string style = std::string(request.bold ? "Bold" : "") + (request.italic ? slant : "");
    return "/usr/share/fonts/truetype/dejavu/" + base + (style.empty() ? "" : "-" + style) + ".ttf";
}

}  // namespace

std::vector<std::string> likelyFontFiles(const FontRequest& request) {
    std::vector<std::string> files;
    // The remembered answer goes first; when both sources agree, the same file is listed twice.
    for (const std::string& file : {rememberedFontFile(keyOf(request)), knownFontFile(request)}) {
        std::error_code error;
        if (!file.empty() && std::filesystem::is_regular_file(file, error)) files.push_back(file);
    }
    return files;
}

void rememberFontFile(const FontRequest& request, const std::string& file) {
    const std::filesystem::path path = rememberedFile();
    const std::string key = keyOf(request);
    // A line break in the path would split the entry in two, and an answer already stored needs no
    // rewrite.
    if (path.empty() || file.empty() || file.find('\n') != std::string::npos ||
        rememberedFontFile(key) == file)
        return;
    std::vector<std::string> kept;
    {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            // Dropping the old line for this key keeps one answer per request, since the new one
            // is appended below.
            if (line.compare(0, key.size() + 1, key + "\t") != 0) kept.push_back(line);
        }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Written aside and moved into place, so that two games starting at once never read half a file.
    const std::filesystem::path written = path.string() + ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        for (const std::string& line : kept) out << line << "\n";
        out << key << "\t" << file << "\n";
        if (!out) return;
    }
    // The block above has closed the stream, so its buffer is flushed before the move.
    std::filesystem::rename(written, path, error);
}

std::string findFontFile(const FontRequest& request) {
    const std::string& faceName = request.faceName;
    const unsigned pitchAndFamily = request.pitchAndFamily;
    const bool bold = request.bold;
    const bool italic = request.italic;
    // Fontconfig keeps its configuration until told to let it go; the process lets it go at its end.
    static const bool releasedAtExit = std::atexit([] { FcFini(); }) == 0;
    static_cast<void>(releasedAtExit);
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return {};
    const auto* family =
        reinterpret_cast<const FcChar8*>(faceName.empty() ? genericFamily(pitchAndFamily) : faceName.c_str());
    FcPatternAddString(pattern.get(), FC_FAMILY, family);
    // Families are tried in the order added, so the generic one is a fallback for a named face.
    if (!faceName.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(genericFamily(pitchAndFamily)));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must precede the match: they apply the configured rules and fill in the
    // unset properties.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    // The string belongs to the match, so it is copied into the result before the match is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace compat::detail
