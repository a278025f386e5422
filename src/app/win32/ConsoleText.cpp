/*
 * Leaves the conversion of the wide text to fputws.
 */
#include "app/ConsoleText.h"

void printText(std::FILE* stream, const std::wstring& text) {
    std::fputws(text.c_str(), stream);
    std::fflush(stream);
}
