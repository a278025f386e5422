/*
 * Turns a borrowed view into a string that owns its characters.
 */
#include "core/CopyWideText.h"

std::wstring copyWideText(std::wstring_view text) {
    return std::wstring(text);
}
