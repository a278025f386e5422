#include "drawing/heap_pages.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace compat::detail {

void keepLargeBlocksInMappings() {
#if defined(__GLIBC__)
    static const int fixed = mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    (void)fixed;
#endif
}

void returnFreeHeapPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace compat::detail
