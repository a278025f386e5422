// The browser has no fontconfig and no installed fonts: the page preloads the one face the game asks for
// (a bold monospace) with its licence, and every font is drawn with it.
#include <filesystem>
#include <system_error>
#include <utility>

#include "d3dx9_font_face.h"

namespace compat::detail {
namespace {
const std::string preloaded = "/fonts/DejaVuSansMono-Bold.ttf";
// The same face where Debian installs it: a build for the browser run under node (the replay) sees the
// machine's own files instead of the page's.
const std::string installed = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

std::string fontFile() {
    std::error_code error;
    for (const std::string& file : {preloaded, installed})
        if (std::filesystem::exists(file, error)) return file;
    return {};
}
}  // namespace

std::string findFontFile(const FontRequest&) {
    return fontFile();
}

std::vector<std::string> likelyFontFiles(const FontRequest&) {
    std::string file = fontFile();
    if (file.empty()) return {};
    return {std::move(file)};
}

// Nothing to remember: the answer is always the same file.
void rememberFontFile(const FontRequest&, const std::string&) {}

}  // namespace compat::detail
