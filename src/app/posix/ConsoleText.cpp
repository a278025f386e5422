/*
 * Converts the text to UTF-8 itself, so the locale plays no part.
 */
#include "app/ConsoleText.h"

#include "core/Utf8.h"

void printText(std::FILE* stream, const std::wstring& text) {
    std::fputs(utf8Of(text).c_str(), stream);
    std::fflush(stream);
}
