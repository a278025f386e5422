/*
 * Opens the log by descriptor first, because O_NOFOLLOW, which refuses a symbolic link as the last
 * path component, has no fopen mode.
 */
#include "core/LogFileOpen.h"

#include <fcntl.h>
#include <unistd.h>

std::FILE* openLogFile(const std::filesystem::path& file, bool empty) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (empty ? O_TRUNC : O_APPEND);
    const int descriptor = open(file.c_str(), flags, 0644);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = fdopen(descriptor, empty ? "w" : "a");
    // Without a stream to own it, the descriptor would leak.
    if (!stream) close(descriptor);
    return stream;
}
