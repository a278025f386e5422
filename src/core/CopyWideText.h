#pragma once

#include <string>
#include <string_view>

// A fresh copy of a text for an object that keeps it (paths, command texts, file names).
std::wstring copyWideText(std::wstring_view text);
