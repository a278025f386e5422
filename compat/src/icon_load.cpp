// LoadImageW for the icon resources built into the binary.
#include <windows.h>

#include <cstdint>

#include "icon_handle.h"
#include "icon_resources.h"

HANDLE WINAPI LoadImageW(HINSTANCE, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
    using namespace compat::detail;
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    // Only resources named by number are built in; loading from files goes through LoadCursorFromFileW.
    if (type != IMAGE_ICON || id > 0xFFFF || (fuLoad & LR_LOADFROMFILE)) return nullptr;
    if (cx == 0) cx = 32;
    if (cy == 0) cy = 32;
    for (const IconResource& resource : iconResources()) {
        if (resource.id != static_cast<int>(id)) continue;
        auto image = readIconFile(resource.data, resource.size, cx, cy);
        return image ? addIcon(std::move(*image)) : nullptr;
    }
    return nullptr;
}
