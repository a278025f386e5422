/*
 * Turns wide text into UTF-8 one code point at a time, joining surrogate pairs first where wchar_t
 * is 16 bits wide.
 */
#include "core/Utf8.h"

std::string utf8Of(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; ++i consumes the second
                // unit.
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
            }
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}
