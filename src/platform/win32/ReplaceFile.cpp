/*
 * Replaces a file's whole content by writing the text to a new file beside it, flushing that, and
 * moving it over the target. The target is not touched until the new text is complete, and a
 * failure deletes the new file.
 */
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "platform/FolderPlayerFiles.h"

namespace {

// Tells apart names made within one tick of the clock.
std::atomic<unsigned> freshNumber{0};

// A name no other writer has: this process, the time and a count.
std::wstring freshNameBeside(const std::filesystem::path& to) {
    return to.wstring() + L".new-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(freshNumber++);
}

bool writeAll(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        // WriteFile takes a 32-bit length, so the text goes in pieces of at most 1 MiB: 2,500,000
        // bytes become 1,048,576 twice, then 402,848.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool replaceFileWith(const std::filesystem::path& to, std::string_view text) {
    // CREATE_NEW fails on any name already there, a link included: the new text never goes through one.
    std::wstring fresh;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        fresh = freshNameBeside(to);
        file =
            CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another attempt.
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = writeAll(file, text) && FlushFileBuffers(file);
    // CloseHandle stands first so that it runs even after a failed write; the unshared handle must
    // be closed before the move.
    written = CloseHandle(file) && written;
    if (written && MoveFileExW(fresh.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(fresh.c_str());
    return false;
}
