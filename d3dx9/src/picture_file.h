// Picture files for the Windows build: the header checked by the reader the Linux build uses, the pixels
// read here (plain 24- and 32-bit pictures) or by GDI (palettes, run-length coding, bit fields).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "picture_file/bmp_layout.h"

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // top row first
    bool hasAlpha = false;
    D3DFORMAT fileFormat = D3DFMT_UNKNOWN;
};

// The layout of the BMP file at path, from its header alone; nothing when the file is missing, not a
// regular file, or its header is not sound.
std::optional<compat::detail::BmpLayout> readLayoutOfFile(const wchar_t* path);

// The picture in the file, or nothing when it cannot be read.
std::optional<DecodedPicture> loadPicture(const wchar_t* path);
