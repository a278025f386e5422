/*
 * Converts between wide text and paths held as UTF-8 bytes. Bytes read from a path are validated
 * before they are decoded, so a name that is not UTF-8 yields nothing from wideFromPath, while
 * shownPath falls back to a byte-by-byte rendering.
 */
#include "core/WidePath.h"

#include <compat/utf8.h>

namespace {
// Whether the bytes are UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        char32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms show only once decoded: E0 80 AF gives 0x2F, below the 0x800 where
        // three-byte forms begin.
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}
}  // namespace

std::filesystem::path pathFromWide(const std::wstring& text) {
    return std::filesystem::path(compat::toUtf8(text.c_str()));
}

std::optional<std::wstring> wideFromPath(const std::filesystem::path& path) {
    if (!isUtf8(path.native())) return std::nullopt;
    return compat::fromUtf8(path.c_str());
}

std::wstring shownPath(const std::filesystem::path& path) {
    if (auto text = wideFromPath(path)) return *text;
    std::wstring shown;
    for (const char c : path.native()) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte from 0x80 up becomes its own U+FFFD, even those of valid characters in the
        // same name.
        shown += byte < 0x80 ? static_cast<wchar_t>(byte) : L'\xFFFD';
    }
    return shown;
}
