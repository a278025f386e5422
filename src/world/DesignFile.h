#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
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

// Every integer of a comma-separated design file, as CsvReader.h reads cells and lines. A UTF-8 byte-order
// mark at the start is skipped. Only a regular file of at most maxDesignFileBytes is read; otherwise, or
// when it holds no values, the problem says why.
DesignFile readDesignFile(const std::filesystem::path& file);

// The values alone: an empty list when the file gave none.
std::vector<std::int32_t> readCsvFile(const std::filesystem::path& file);

// The problem in words, to follow the file's name in a sentence ("... \"Setup.csv\" is missing.").
std::wstring describeProblem(DesignFileProblem problem);
