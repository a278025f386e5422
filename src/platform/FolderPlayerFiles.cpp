#include "platform/FolderPlayerFiles.h"

#include <fstream>
#include <system_error>

#include "core/WidePath.h"

namespace fs = std::filesystem;

namespace {

std::uintmax_t maxBytesOf(PlayerFile file) {
    return file == PlayerFile::Scores ? maxScoresFileBytes : maxSettingsFileBytes;
}

// Files a game that stopped half way through a write left beside `file`. Only plain files and links are
// removed: a folder of that name is the player's own and is in nobody's way now that names are unique.
void clearStaleNewFiles(const fs::path& file) {
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!isNewFileOf(file, entry->path().filename())) continue;
        std::error_code kindError;
        const fs::file_status kind = entry->symlink_status(kindError);
        if (!kindError && (fs::is_regular_file(kind) || fs::is_symlink(kind))) {
            std::error_code removeError;
            fs::remove(entry->path(), removeError);  // a link itself, never what it leads to
        }
    }
}

}  // namespace

FolderPlayerFiles::FolderPlayerFiles(fs::path scoresFile, fs::path settingsFile)
    : scores(std::move(scoresFile)), settings(std::move(settingsFile)) {}

const fs::path& FolderPlayerFiles::pathOf(PlayerFile file) const {
    return file == PlayerFile::Scores ? scores : settings;
}

PlayerFileText FolderPlayerFiles::read(PlayerFile file) {
    if (pathOf(file).empty()) return {};
    return readKeptFile(pathOf(file), maxBytesOf(file));
}

bool FolderPlayerFiles::update(PlayerFile file, const PlayerFileChange& change) {
    const fs::path& path = pathOf(file);
    if (path.empty()) return true;
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    const KeptFileLock lock(path);
    if (!lock.held()) return false;
    const std::optional<std::string> text = change(readKeptFile(path, maxBytesOf(file)));
    return !text || writeFileSafely(path, *text);
}

std::wstring FolderPlayerFiles::setAside(PlayerFile file) {
    const fs::path& path = pathOf(file);
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        const fs::file_status there = fs::symlink_status(aside, error);
        if (error && there.type() != fs::file_type::not_found) return {};
        if (fs::exists(there) || fs::is_symlink(there)) continue;
        fs::rename(path, aside, error);
        return error ? std::wstring() : shownPath(aside);
    }
    return {};
}

std::wstring FolderPlayerFiles::placeOf(PlayerFile file) const {
    return shownPath(pathOf(file));
}

PlayerFileText readKeptFile(const fs::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    // Only the kind of file is looked at before opening: a FIFO or a device would block or never end.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error || status.type() != fs::file_type::regular) return {PlayerFileText::Status::Unreadable, {}};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return {PlayerFileText::Status::Unreadable, {}};
    if (size > maxBytes) return {PlayerFileText::Status::TooLarge, {}};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {PlayerFileText::Status::Unreadable, {}};
    // One byte past the limit tells a file that grew since it was measured.
    std::string text(static_cast<std::size_t>(maxBytes) + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad()) return {PlayerFileText::Status::Unreadable, {}};
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > maxBytes) return {PlayerFileText::Status::TooLarge, {}};
    return {PlayerFileText::Status::Read, std::move(text)};
}

bool writeFileSafely(const fs::path& path, std::string_view text) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    clearStaleNewFiles(path);
    return replaceFileWith(path, text);
}

bool isNewFileOf(const fs::path& file, const fs::path& name) {
    const std::string prefix = file.filename().string() + ".new";
    const std::string candidate = name.string();
    if (!candidate.starts_with(prefix)) return false;
    const std::string_view rest = std::string_view(candidate).substr(prefix.size());
    return rest.empty() || rest.starts_with('-');
}
