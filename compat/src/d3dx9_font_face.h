// Finding a font file for the attributes a D3DX font is asked for.
#pragma once

#include <string>
#include <vector>

namespace compat::detail {

struct FontRequest {
    std::string faceName;  // empty for the generic family of the pitch and family byte
    unsigned pitchAndFamily = 0;
    bool bold = false;
    bool italic = false;
};

// The file of the best installed face for the family (or, without one, the generic family of the pitch and
// family byte), as fontconfig answers; empty when fontconfig knows no face at all.
std::string findFontFile(const FontRequest& request);

// The files to try before asking fontconfig, which costs more than the rest of the font's start-up: the one
// fontconfig gave for the same request last time, then where Debian's fonts-dejavu-core puts the generic
// families' faces. Only files that exist.
std::vector<std::string> likelyFontFiles(const FontRequest& request);

// Remembers fontconfig's answer for next time, in the user's cache folder.
void rememberFontFile(const FontRequest& request, const std::string& file);

}  // namespace compat::detail
