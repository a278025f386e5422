#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/FolderPlayerFiles.h"

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // On disk before the rename, so that a crash right after it finds the whole new text.
    const int descriptor = ::open(from.c_str(), O_RDONLY);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced && std::rename(from.c_str(), to.c_str()) == 0;
}
