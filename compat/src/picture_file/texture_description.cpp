/*
 * Fills in the D3DX description of a BMP picture and works out texture sides from the size asked
 * and the picture's own.
 */
#include "picture_file/texture_description.h"

namespace compat::detail {
namespace {

constexpr UINT sizeFromFile = static_cast<UINT>(-3);  // D3DX_FROM_FILE, which the game never names

UINT nextPowerOfTwo(UINT value) {
    UINT power = 1;
    while (power < value) power <<= 1;
    return power;
}

}  // namespace

void describePictureFile(int width, int height, D3DFORMAT fileFormat, D3DXIMAGE_INFO& info) {
    info = D3DXIMAGE_INFO{};
    info.Width = static_cast<UINT>(width);
    info.Height = static_cast<UINT>(height);
    info.Depth = 1;
    info.MipLevels = 1;
    info.Format = fileFormat;
    info.ResourceType = D3DRTYPE_TEXTURE;
    info.ImageFileFormat = D3DXIFF_BMP;
}

UINT textureSide(UINT asked, UINT fromFile) {
    // The special sizes are huge numbers as UINT, so they are sorted out before asked is taken
    // literally. For a side of 640, 0 gives 640, D3DX_DEFAULT 1024, and 256 stays 256.
    if (asked == 0 || asked == D3DX_DEFAULT_NONPOW2 || asked == sizeFromFile) return fromFile;
    if (asked == D3DX_DEFAULT) return nextPowerOfTwo(fromFile);
    return asked;
}

}  // namespace compat::detail
