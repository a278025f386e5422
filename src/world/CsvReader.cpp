/*
 * Reads comma-separated integers into one flat list, splitting text into lines and lines into
 * cells. Row boundaries are not kept, and values are added behind those already in the vector.
 */
#include "world/CsvReader.h"

#include <limits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void appendCells(std::string_view line, std::vector<std::int32_t>& values) {
    // An empty line has no cells; the empty remainder after a final comma is not a cell either.
    std::size_t start = 0;
    // "1,,3," gives 1, 0 and 3: an empty cell between commas reads as 0.
    while (start < line.size()) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            values.push_back(readCsvCell(line.substr(start)));
            return;
        }
        values.push_back(readCsvCell(line.substr(start, comma - start)));
        start = comma + 1;
    }
}

}  // namespace

// Reading stops at the first character that is not a digit, so "12abc" gives 12 and "abc" gives 0.
std::int32_t readCsvCell(std::string_view cell) {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();

    std::size_t i = 0;
    while (i < cell.size() && isBlank(cell[i])) ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) negative = cell[i++] == '-';

    // Accumulated in 64 bits and held at just beyond the int range, so long digit runs cannot overflow.
    std::int64_t magnitude = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (cell[i] - '0');
        // The cap is one above the largest int because the smallest int, -2147483648, needs that
        // magnitude. "3000000000" is held at 2147483648 and then returned as 2147483647.
        if (magnitude > largest + 1) magnitude = largest + 1;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > largest) return static_cast<std::int32_t>(largest);
    if (value < smallest) return static_cast<std::int32_t>(smallest);
    return static_cast<std::int32_t>(value);
}

void appendCsvValues(std::string_view text, std::vector<std::int32_t>& values) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        appendCells(text.substr(0, end), values);
        if (end == std::string_view::npos) return;
        // Blank lines add no cells, so runs of line ends are harmless.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
}
