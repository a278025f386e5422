#pragma once

#include <string>
#include <string_view>

// What the game keeps between runs: the best scores and the settings.
enum class PlayerFile { Scores, Settings };

// A kept file as it was read.
struct PlayerFileText {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::string text;
};

// The store of the kept files. Writing never leaves half a file: the new text goes to a file of its own
// first, which then replaces the old one whole.
class PlayerFiles {
public:
    virtual ~PlayerFiles() = default;
    virtual PlayerFileText read(PlayerFile file) = 0;
    // False when the file could not be written; the old one is then as it was.
    virtual bool write(PlayerFile file, std::string_view text) = 0;
    // Moves a damaged file aside under a new name, never over another file; the name it now has, or empty
    // when it could not be moved.
    virtual std::wstring setAside(PlayerFile file) = 0;
    // Where the file is kept, for the log.
    virtual std::wstring placeOf(PlayerFile file) const = 0;
};
