#include "world/CsvReader.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

#include "core/WidePath.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void appendCells(std::string_view line, std::vector<std::int32_t>& values) {
    // An empty line has no cells; the empty remainder after a final comma is not a cell either.
    std::size_t start = 0;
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
        if (magnitude > largest + 1) magnitude = largest + 1;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > largest) return static_cast<std::int32_t>(largest);
    if (value < smallest) return static_cast<std::int32_t>(smallest);
    return static_cast<std::int32_t>(value);
}

namespace {

// Any line end a text editor writes: LF, CR LF, or a lone CR (old Mac editors).
void appendLines(std::string_view text, std::vector<std::int32_t>& values) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        appendCells(text.substr(0, end), values);
        if (end == std::string_view::npos) return;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
}

// UTF-16 (with its byte-order mark, or the zero bytes of its ASCII) reads as no numbers at all.
bool looksLikeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
    return bytes.find('\0') == std::string_view::npos;
}

}  // namespace

DesignFile readDesignFile(const std::wstring& path) {
    namespace fs = std::filesystem;
    DesignFile design;
    std::error_code error;
    const fs::path file = pathFromWide(path);
    // Only the kind of file is looked at before opening: a FIFO or a device would block or never end.
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        design.problem = DesignFileProblem::Missing;
        return design;
    }
    if (fs::is_directory(status)) {
        design.problem = DesignFileProblem::Folder;
        return design;
    }
    if (!fs::is_regular_file(status)) {
        design.problem = DesignFileProblem::NotRegular;
        return design;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > maxDesignFileBytes) {
        design.problem = DesignFileProblem::TooLarge;
        return design;
    }
    errno = 0;
    std::ifstream in(file, std::ios::in | std::ios::binary);
    if (!in) {
        design.problem =
            errno == EACCES ? DesignFileProblem::PermissionDenied : DesignFileProblem::Unreadable;
        return design;
    }
    // Read no more than the limit even when the file grew since it was measured.
    std::string bytes(static_cast<std::size_t>(error ? maxDesignFileBytes : size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        design.problem = DesignFileProblem::Unreadable;
        return design;
    }

    std::string_view text = bytes;
    // Editors such as Notepad start a UTF-8 file with a byte-order mark; it is no part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!looksLikeText(text)) {
        design.problem = DesignFileProblem::NotText;
        return design;
    }
    appendLines(text, design.values);
    if (design.values.empty()) design.problem = DesignFileProblem::Empty;
    return design;
}

std::vector<std::int32_t> readCsvFile(const std::wstring& path) {
    return readDesignFile(path).values;
}

std::wstring describeProblem(DesignFileProblem problem) {
    switch (problem) {
        case DesignFileProblem::None:
            return L"";
        case DesignFileProblem::Missing:
            return L"is missing.";
        case DesignFileProblem::Empty:
            return L"holds no values.";
        case DesignFileProblem::Folder:
            return L"is a folder, not a file.";
        case DesignFileProblem::NotRegular:
            return L"is not a regular file (a pipe or a device).";
        case DesignFileProblem::PermissionDenied:
            return L"cannot be opened: permission denied.";
        case DesignFileProblem::Unreadable:
            return L"cannot be read.";
        case DesignFileProblem::TooLarge:
            return L"is larger than " + std::to_wstring(maxDesignFileBytes >> 20) +
                   L" MiB, far more than any level needs.";
        case DesignFileProblem::NotText:
            return L"is not UTF-8 text (saved as UTF-16?); save it as UTF-8 or ASCII.";
    }
    return L"";
}
