#include "PrintableText.h"

#include <cstdio>
#include <string>

namespace replay {

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so that one in the text cannot pass for the start
        // of an escape.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    // A message quotes a script's words and lines; one of megabytes would make a message of megabytes.
    constexpr std::size_t longest = 120;
    if (text.size() <= longest) return '"' + printable(text) + '"';
    return '"' + printable(text.substr(0, longest)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace replay
