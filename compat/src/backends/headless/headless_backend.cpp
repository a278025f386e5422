#include "backends/headless/headless_backend.h"

namespace compat::detail {

HeadlessBackend& headlessBackend() {
    // Kept through resets: its state is declared in its files, each piece with its reset.
    static HeadlessBackend instance;
    return instance;
}

}  // namespace compat::detail
