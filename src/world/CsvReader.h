#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One cell of a comma-separated design file, read like atoi (leading blanks, sign, digits, then anything),
// but values beyond the range of int clamp to its limits.
std::int32_t readCsvCell(std::string_view cell);

// Every cell of the text, line by line and left to right. Lines may end with LF, CR LF or CR alone (old Mac
// editors); an empty line has no cells, and neither has the empty remainder after a final comma.
void appendCsvValues(std::string_view text, std::vector<std::int32_t>& values);
