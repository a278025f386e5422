#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the game keeps between runs: the best scores and the settings.
enum class PlayerFile { Scores, Settings };

// The largest kept files read: a table of ten lines and a settings file of a few dozen are far smaller, and
// anything larger (a sparse or runaway file) is taken as damaged rather than read into memory.
constexpr std::uintmax_t maxScoresFileBytes = std::uintmax_t{64} << 10;
constexpr std::uintmax_t maxSettingsFileBytes = std::uintmax_t{1} << 20;

// A kept file as it was read. Only a regular file of at most its kind's largest size is read; a folder, a
// pipe, a device or a file that cannot be opened is Unreadable.
struct PlayerFileText {
    enum class Status { Missing, Read, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string text;
};

// A change to a kept file: given the file as it is on disk now, the text that replaces it, or nothing to
// leave it as it is.
using PlayerFileChange = std::function<std::optional<std::string>(const PlayerFileText& now)>;

// The store of the kept files. Writing never leaves half a file: the new text goes to a file of its own
// first, which then replaces the old one whole.
class PlayerFiles {
public:
    virtual ~PlayerFiles() = default;
    virtual PlayerFileText read(PlayerFile file) = 0;
    // Reads the file and writes what `change` makes of it as one step, under a lock every game on these
    // files takes, so that two games running at once never undo each other's change. `change` may set the
    // file aside. False when the new text could not be written; the old file is then as it was.
    virtual bool update(PlayerFile file, const PlayerFileChange& change) = 0;
    // Moves a damaged file aside under a new name, never over another file; the name it now has, or empty
    // when it could not be moved.
    virtual std::wstring setAside(PlayerFile file) = 0;
    // Where the file is kept, for the log.
    virtual std::wstring placeOf(PlayerFile file) const = 0;

    // Replaces the file with `text`, whatever it holds now.
    bool write(PlayerFile file, std::string_view text) {
        return update(file, [text](const PlayerFileText&) { return std::optional<std::string>(text); });
    }
};
