// The guide to the keys as the web page's key line: UTF-8, with the characters HTML gives a meaning escaped.
#include <iostream>
#include <string>

#include "game/menus/KeyGuide.h"

namespace {

std::string htmlUtf8(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text) {
        const auto code = static_cast<std::uint32_t>(c);
        if (c == L'<') {
            out += "&lt;";
        } else if (c == L'>') {
            out += "&gt;";
        } else if (c == L'&') {
            out += "&amp;";
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace

int main() {
    std::cout << htmlUtf8(keyGuideLine(KeyBindings())) << '\n';
    return std::cout.good() ? 0 : 1;
}
