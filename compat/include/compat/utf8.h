// The one conversion between the game's wide texts and UTF-8, which SDL, the file system and the replay
// tool's JSON speak.
#pragma once

#include <string>

namespace compat {
// Appends one code point; surrogates and values beyond Unicode become U+FFFD.
void appendUtf8(std::string& out, char32_t c);
std::string toUtf8(const wchar_t* text);
std::wstring fromUtf8(const char* text);
}  // namespace compat
