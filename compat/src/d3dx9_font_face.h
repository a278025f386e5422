// Finding a font file for the attributes a D3DX font is asked for.
#pragma once

#include <string>

namespace compat::detail {

// The file of the best installed face for the family (or, without one, the generic family of the pitch and
// family byte); empty when fontconfig knows no face at all.
std::string findFontFile(const std::string& faceName, unsigned pitchAndFamily, bool bold, bool italic);

}  // namespace compat::detail
