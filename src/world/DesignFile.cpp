#include "world/DesignFile.h"

#include <cerrno>
#include <fstream>
#include <string_view>

#include "world/CsvReader.h"

namespace {

// UTF-16 (with its byte-order mark, or the zero bytes of its ASCII) reads as no numbers at all.
bool looksLikeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
    return bytes.find('\0') == std::string_view::npos;
}

}  // namespace

DesignFile readDesignFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    DesignFile design;
    std::error_code error;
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
    appendCsvValues(text, design.values);
    if (design.values.empty()) design.problem = DesignFileProblem::Empty;
    return design;
}

std::vector<std::int32_t> readCsvFile(const std::filesystem::path& file) {
    return readDesignFile(file).values;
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
