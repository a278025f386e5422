// The player's machine keeps the font file fontconfig found, so that the next start need not ask again.
#include "backends/window/window_backend.h"
#include "d3dx9_font_face.h"

namespace compat::detail {

void WindowBackend::fontFileFound(const FontRequest& request, const std::string& file) {
    rememberFontFile(request, file);
}

}  // namespace compat::detail
