#include "backends/headless/headless_backend.h"

namespace compat::detail {

HeadlessBackend& headlessBackend() {
    static HeadlessBackend instance;
    return instance;
}

}  // namespace compat::detail
