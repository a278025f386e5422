#pragma once

#include <filesystem>
#include <string>

#include "core/PlayerFiles.h"

// The kept files as files on disk, the folders made when first written. A file given no path is not kept.
class FolderPlayerFiles : public PlayerFiles {
public:
    FolderPlayerFiles(std::filesystem::path scoresFile, std::filesystem::path settingsFile);

    PlayerFileText read(PlayerFile file) override;
    bool write(PlayerFile file, std::string_view text) override;
    std::wstring setAside(PlayerFile file) override;
    std::wstring placeOf(PlayerFile file) const override;

private:
    const std::filesystem::path& pathOf(PlayerFile file) const;
    std::filesystem::path scores;
    std::filesystem::path settings;
};

// The text written to a new file beside `path` ("NAME.new"), flushed, then renamed over `path`: a failure
// at any point (a full disk, a missing right) leaves the old file as it was, and no new file behind.
bool writeFileSafely(const std::filesystem::path& path, std::string_view text);

// Renames `from` over `to` in one step (replacing it); false on failure. One per platform.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);
