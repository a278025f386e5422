#include "core/WidePath.h"

// Windows names its files in UTF-16, as the game's wide text is: nothing to convert.
std::filesystem::path pathFromWide(const std::wstring& text) {
    return std::filesystem::path(text);
}

std::optional<std::wstring> wideFromPath(const std::filesystem::path& path) {
    return path.native();
}

std::wstring shownPath(const std::filesystem::path& path) {
    return path.native();
}
