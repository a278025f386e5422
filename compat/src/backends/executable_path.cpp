// The running executable of a Linux process, as its kernel names it: the headless and window backends'
// answer.
#include <system_error>

#include "backend.h"

namespace compat::detail {

std::filesystem::path Backend::executable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return path;
}

}  // namespace compat::detail
