// The browser has no fontconfig and no installed fonts: the page preloads the one face the game asks for
// (a bold monospace) with its licence, and every font is drawn with it.
#include <filesystem>
#include <system_error>

#include "d3dx9_font_face.h"

namespace compat::detail {
namespace {
const std::string preloaded = "/fonts/DejaVuSansMono-Bold.ttf";

bool isPreloaded() {
    std::error_code error;
    return std::filesystem::exists(preloaded, error);
}
}  // namespace

std::string findFontFile(const FontRequest&) {
    return isPreloaded() ? preloaded : std::string();
}

std::vector<std::string> likelyFontFiles(const FontRequest&) {
    if (!isPreloaded()) return {};
    return {preloaded};
}

// Nothing to remember: the answer is always the same file.
void rememberFontFile(const FontRequest&, const std::string&) {}

}  // namespace compat::detail
