/*
 * Encodes one code point by way of UTF-16, the form WideCharToMultiByte takes.
 */
#include "core/Utf8.h"

#include <windows.h>

void appendUtf8(std::string& out, char32_t c) {
    // Replaced first, so that what remains fits one unit or a valid pair.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    wchar_t units[2];
    int count = 1;
    if (c >= 0x10000) {
        // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
        units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(c);
    }
    char bytes[4];
    const int written = WideCharToMultiByte(CP_UTF8, 0, units, count, bytes, sizeof(bytes), nullptr, nullptr);
    out.append(bytes, static_cast<std::size_t>(written > 0 ? written : 0));
}
