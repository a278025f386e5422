#include "platform/FolderPlayerFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/WidePath.h"

namespace fs = std::filesystem;

FolderPlayerFiles::FolderPlayerFiles(fs::path scoresFile, fs::path settingsFile)
    : scores(std::move(scoresFile)), settings(std::move(settingsFile)) {}

const fs::path& FolderPlayerFiles::pathOf(PlayerFile file) const {
    return file == PlayerFile::Scores ? scores : settings;
}

PlayerFileText FolderPlayerFiles::read(PlayerFile file) {
    std::error_code error;
    const fs::path& path = pathOf(file);
    if (path.empty()) return {};
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error || status.type() != fs::file_type::regular) return {PlayerFileText::Status::Unreadable, {}};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {PlayerFileText::Status::Unreadable, {}};
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return {PlayerFileText::Status::Unreadable, {}};
    return {PlayerFileText::Status::Read, std::move(text)};
}

bool FolderPlayerFiles::write(PlayerFile file, std::string_view text) {
    return pathOf(file).empty() || writeFileSafely(pathOf(file), text);
}

std::wstring FolderPlayerFiles::setAside(PlayerFile file) {
    const fs::path& path = pathOf(file);
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (fs::exists(aside, error) || error) continue;
        fs::rename(path, aside, error);
        return error ? std::wstring() : shownPath(aside);
    }
    return {};
}

std::wstring FolderPlayerFiles::placeOf(PlayerFile file) const {
    return shownPath(pathOf(file));
}

bool writeFileSafely(const fs::path& path, std::string_view text) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    fs::path fresh = path;
    fresh += ".new";
    bool written = false;
    {
        std::ofstream stream(fresh, std::ios::binary | std::ios::trunc);
        if (stream) {
            stream.write(text.data(), static_cast<std::streamsize>(text.size()));
            stream.flush();
            written = static_cast<bool>(stream);
            stream.close();
            written = written && !stream.fail();
        }
    }
    if (written && replaceFile(fresh, path)) return true;
    fs::remove(fresh, error);
    return false;
}
