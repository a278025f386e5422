#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every integer of a comma-separated design file, line by line and left to right. Lines may end with LF or
// CR LF; a cell reads like atoi (leading blanks, sign, digits, then anything), but values beyond the range
// of int clamp to its limits. A UTF-8 byte-order mark at the start is skipped. A file that cannot be opened
// reads as an empty list.
std::vector<std::int32_t> readCsvFile(const std::wstring& path);

// One cell, read as described above.
std::int32_t readCsvCell(std::string_view cell);
