/*
 * Converts between wide text and UTF-8, one code point per wchar_t in both directions. A null
 * pointer gives an empty string, and a zero ends the text.
 */
#include "wide_text.h"

#include <cstdint>

namespace compat {

void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past 0x10FFFF have no UTF-8 form, so they become U+FFFD, which the
    // three-byte branch writes as EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00E9 the upper bits give C3 and the low six give A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string toUtf8(const wchar_t* text) {
    std::string out;
    if (!text) return out;
    for (; *text; ++text) appendUtf8(out, static_cast<char32_t>(static_cast<std::uint32_t>(*text)));
    return out;
}

std::wstring fromUtf8(const char* text) {
    std::wstring out;
    if (!text) return out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        std::uint32_t c = *s;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) c &= (0x3F >> extra);
        ++s;
        // The terminating zero is no continuation byte, so a sequence cut short ends here without
        // reading past the text.
        for (int i = 0; i < extra && (*s & 0xC0) == 0x80; ++i, ++s) c = (c << 6) | (*s & 0x3F);
        out += static_cast<wchar_t>(c);
    }
    return out;
}

}  // namespace compat
