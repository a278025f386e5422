#pragma once

#include <string>
#include <string_view>

// Appends one code point in UTF-8, the platform's own encoder doing the work; surrogates and values beyond
// Unicode become U+FFFD.
void appendUtf8(std::string& out, char32_t c);

// The wide text in UTF-8 (a UTF-16 surrogate pair on Windows is one character): for files and for messages
// on stderr, which the C locale's wide output would cut at the first character beyond ASCII.
std::string utf8Of(std::wstring_view text);
