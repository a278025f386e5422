/*
 * Passes the code point unchanged to the compat library's encoder.
 */
#include "core/Utf8.h"

#include <compat/utf8.h>

void appendUtf8(std::string& out, char32_t c) {
    compat::appendUtf8(out, c);
}
