#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The game keeps paths as wide text. std::filesystem converts wide text through the C locale, which on
// Linux knows ASCII alone, so that any accent in a folder's name would throw; these convert as the
// platform names its files instead: UTF-8 on Linux, UTF-16 on Windows.
std::filesystem::path pathFromWide(const std::wstring& text);

// The path as wide text; nothing when it is no text of the platform (a name of bytes that are not UTF-8).
std::optional<std::wstring> wideFromPath(const std::filesystem::path& path);

// The path as wide text for a message, whatever it holds: bytes that are no UTF-8 show as U+FFFD.
std::wstring shownPath(const std::filesystem::path& path);
