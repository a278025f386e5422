/*
 * Builds JSON text in one growing string, with no spaces or line breaks between the parts. Two
 * flags place the commas: separate() runs before a key, a value or an opening bracket, and
 * whatever completes a value sets needComma for the next one. Nothing checks the nesting, so the
 * caller must pair the begin and end calls and follow a key with exactly one value.
 */
#include "core/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/FloatText.h"
#include "core/Utf8.h"

namespace {

void appendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (c < 0x20) {
        char escape[16];  // room for any unsigned, which GCC's range check cannot rule out on aarch64
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out += escape;
        return;
    }
    appendUtf8(out, c);
}

// Text that is UTF-8 already: only the ASCII that JSON reserves is escaped.
void appendText(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of a multi-byte character are copied as they are; appendEscaped would take each
        // for a code point and encode it a second time.
        if (byte >= 0x80) {
            out += c;
        } else {
            appendEscaped(out, byte);
        }
    }
}

}  // namespace

void JsonWriter::separate() {
    // The value after a key takes no comma, though needComma may still be set from the previous
    // member: {"a":1,"b":2} has its comma before "b", none before 2.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (needComma) out += ',';
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out += '{';
    needComma = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out += '}';
    // The closed object is itself a finished value in its parent, so a following sibling needs a
    // comma.
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out += '[';
    needComma = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out += ']';
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    out += '"';
    appendText(out, name);
    out += "\":";
    afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    out += std::to_string(number);
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    // Must come before separate(): null() calls it too, and a second call after a key would no
    // longer see afterKey and could add a comma.
    if (!std::isfinite(number)) return null();
    separate();
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, error == std::errc() ? end : buffer);
#else
    out += shortestFloatText(number);
#endif
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out += flag ? "true" : "false";
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    out += '"';
    appendText(out, text);
    out += '"';
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::value(const wchar_t* text) {
    separate();
    out += '"';
    // A null pointer is written as an empty string, "".
    for (const wchar_t* c = text; c && *c; ++c) appendEscaped(out, static_cast<char32_t>(*c));
    out += '"';
    needComma = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out += "null";
    needComma = true;
    return *this;
}
