#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/PlayerFiles.h"

// The kept files as files on disk, the folders made when first written. A file given no path is not kept.
class FolderPlayerFiles : public PlayerFiles {
public:
    FolderPlayerFiles(std::filesystem::path scoresFile, std::filesystem::path settingsFile);

    PlayerFileText read(PlayerFile file) override;
    bool update(PlayerFile file, const PlayerFileChange& change) override;
    std::wstring setAside(PlayerFile file) override;
    std::wstring placeOf(PlayerFile file) const override;

private:
    const std::filesystem::path& pathOf(PlayerFile file) const;
    std::filesystem::path scores;
    std::filesystem::path settings;
};

// The bytes of `path` when it is a regular file of at most `maxBytes` (links followed); never more than that
// is read, even from a file that grows while it is read.
PlayerFileText readKeptFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The text written to a new file of a unique name beside `path`, created exclusively (so never through a
// link or over another file), synced to disk, then renamed over `path`, whatever `path` was: a failure at
// any point (a full disk, a missing right) leaves the old file as it was, and no new file behind. Call it
// holding the file's KeptFileLock: new files that a crashed game left behind are cleared first.
bool writeFileSafely(const std::filesystem::path& path, std::string_view text);

// The lock every game takes around a read-change-write of a kept file, held until destroyed. It waits for
// another game holding it. One per platform: on POSIX systems flock on the file's folder, on Windows
// LockFileEx on "NAME.lock" beside the file.
class KeptFileLock {
public:
    explicit KeptFileLock(const std::filesystem::path& file);
    ~KeptFileLock();
    KeptFileLock(const KeptFileLock&) = delete;
    KeptFileLock& operator=(const KeptFileLock&) = delete;
    // False when the folder could not be opened to lock.
    bool held() const { return holding; }

private:
    std::intptr_t handle = -1;
    bool holding = false;
};

// Writes `text` to a new file of a unique name beginning "NAME.new-" beside `to`, syncs it and renames it
// over `to`; false on failure, with the new file removed. One per platform.
bool replaceFileWith(const std::filesystem::path& to, std::string_view text);

// Whether a name in the folder is one a write of `file` makes for its new text ("NAME.new" of older
// versions of the game included).
bool isNewFileOf(const std::filesystem::path& file, const std::filesystem::path& name);
