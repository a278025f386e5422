// What the D3DX picture-file calls tell of a picture and the size of the texture they make of it: one rule
// for the Linux layer and the Windows build's D3DX.
#pragma once

#include <d3dx9.h>

namespace compat::detail {

// D3DXIMAGE_INFO of a picture file: one level of `width` x `height` in `fileFormat`, a BMP file.
void describePictureFile(int width, int height, D3DFORMAT fileFormat, D3DXIMAGE_INFO& info);

// A texture's side for the size asked: the picture's own for 0, D3DX_DEFAULT_NONPOW2 and D3DX_FROM_FILE,
// rounded up to a power of two for D3DX_DEFAULT, as the documentation says; any other the size asked.
UINT textureSide(UINT asked, UINT fromFile);

}  // namespace compat::detail
