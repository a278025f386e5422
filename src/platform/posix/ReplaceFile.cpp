#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/FolderPlayerFiles.h"

namespace {

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool replaceFileWith(const std::filesystem::path& to, std::string_view text) {
    // mkstemp creates the file new and exclusive under a name no other writer has: a link or a file left
    // under that name makes it pick another, never write through it.
    std::string fresh = to.string() + ".new-XXXXXX";
    const int descriptor = ::mkstemp(fresh.data());
    if (descriptor < 0) return false;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    // On disk before the rename, so that a crash right after it finds the whole new text.
    bool written = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || std::rename(fresh.c_str(), to.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return false;
    }
    // The rename itself on disk too.
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return true;
}
