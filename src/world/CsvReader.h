#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Why a design file gave no values, or fewer than it seems to hold.
enum class DesignFileProblem {
    None,
    Missing,
    Empty,
    Folder,
    NotRegular,  // a FIFO, a device: never opened, as reading one could block or never end
    PermissionDenied,
    Unreadable,
    TooLarge,
    NotText,  // UTF-16, or bytes that are no text
};

// A real level's largest layer (a million cells) takes some 12 MB; a larger file is damaged, and read whole
// it could take all the memory there is.
constexpr std::uintmax_t maxDesignFileBytes = std::uintmax_t{64} << 20;

struct DesignFile {
    std::vector<std::int32_t> values;
    DesignFileProblem problem = DesignFileProblem::None;
};

// Every integer of a comma-separated design file, line by line and left to right. Lines may end with LF,
// CR LF or CR alone; a cell reads like atoi (leading blanks, sign, digits, then anything), but values beyond
// the range of int clamp to its limits. A UTF-8 byte-order mark at the start is skipped. Only a regular file
// of at most maxDesignFileBytes is read; otherwise, or when it holds no values, the problem says why.
DesignFile readDesignFile(const std::wstring& path);

// The values alone: an empty list when the file gave none.
std::vector<std::int32_t> readCsvFile(const std::wstring& path);

// The problem in words, to follow the file's name in a sentence ("... \"Setup.csv\" is missing.").
std::wstring describeProblem(DesignFileProblem problem);

// One cell, read as described above.
std::int32_t readCsvCell(std::string_view cell);
