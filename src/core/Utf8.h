#pragma once

#include <string>

// Appends one code point in UTF-8, the platform's own encoder doing the work; surrogates and values beyond
// Unicode become U+FFFD.
void appendUtf8(std::string& out, char32_t c);
