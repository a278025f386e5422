#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FolderPlayerFiles.h"

// The folder itself is locked, not a lock file in it: nothing is left behind, and there is no name a link
// could be put under.
KeptFileLock::KeptFileLock(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    handle = descriptor;
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    // A file system without locks (some network ones) still keeps the files; the write is then as safe as
    // the rename alone makes it.
    holding = true;
}

KeptFileLock::~KeptFileLock() {
    if (handle >= 0) ::close(static_cast<int>(handle));  // closing releases the lock
}
