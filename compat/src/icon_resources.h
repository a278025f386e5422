// The icon resources built into the binary (icon_resources.cpp is generated at build time from the .ico
// files, as the Windows build compiles them into its resources).
#pragma once

#include <cstddef>
#include <span>

namespace compat::detail {

struct IconResource {
    int id;
    const unsigned char* data;
    std::size_t size;
};

std::span<const IconResource> iconResources();

}  // namespace compat::detail
