// Conversions between the game's wide texts and the UTF-8 that SDL speaks.
#pragma once

#include <string>

namespace compat::detail {
std::string toUtf8(const wchar_t* text);
std::wstring fromUtf8(const char* text);
}  // namespace compat::detail
