// Whole small files read into memory without exceptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compat::detail {

// Whether the UTF-8 path names a regular file; a folder opens like a file on Linux and then fails on every
// read.
bool isRegularFile(const std::string& path);

// The bytes of the regular file at the UTF-8 path, or nothing when it is missing, not a regular file,
// unreadable or larger than maxBytes.
std::optional<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace compat::detail
