/*
 * Holds an exclusive lock between processes for as long as the object lives.
 */
#include <windows.h>

#include "platform/FolderPlayerFiles.h"

// A folder cannot be locked on Windows: "NAME.lock" beside the file is, opened without following a link.
KeptFileLock::KeptFileLock(const std::filesystem::path& file) {
    const std::wstring lockName = file.wstring() + L".lock";
    // Opening is fully shared, so a second process gets past this call and waits at the lock
    // instead.
    HANDLE lockFile = CreateFileW(lockName.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (lockFile == INVALID_HANDLE_VALUE) return;
    handle = reinterpret_cast<std::intptr_t>(lockFile);
    OVERLAPPED start{};
    // Waits until the first byte is free; a byte may be locked even in an empty file.
    holding = LockFileEx(lockFile, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &start) != 0;
}

KeptFileLock::~KeptFileLock() {
    if (handle == -1) return;
    HANDLE lockFile = reinterpret_cast<HANDLE>(handle);
    if (holding) {
        // Unlocking must name the same range: one byte at offset 0.
        OVERLAPPED start{};
        UnlockFileEx(lockFile, 0, 1, 0, &start);
    }
    CloseHandle(lockFile);
}
