#pragma once

#include <cstdio>
#include <filesystem>

// Opens the log as a text file of the host, emptied (or, to see whether it could be written, for appending),
// never through a symbolic link: a link planted in the log's place would have the game write into whatever
// it points at. nullptr when it cannot be opened. One implementation per platform.
std::FILE* openLogFile(const std::filesystem::path& file, bool empty);
