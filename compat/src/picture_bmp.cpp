#include "picture_bmp.h"

#include "wide_text.h"

namespace compat::detail {
namespace {

D3DFORMAT formatOfFile(const SDL_PixelFormat& format) {
    if (format.palette) return D3DFMT_P8;
    switch (format.BitsPerPixel) {
        case 32:
            return format.Amask ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
        case 24:
            return D3DFMT_R8G8B8;
        case 16:
            return format.Gmask == 0x07E0 ? D3DFMT_R5G6B5 : D3DFMT_X1R5G5B5;
        case 15:
            return D3DFMT_X1R5G5B5;
        default:
            return D3DFMT_UNKNOWN;
    }
}

}  // namespace

Picture loadBmpPicture(const wchar_t* path) {
    Picture picture;
    if (!path) return picture;
    SurfacePtr file(SDL_LoadBMP(toUtf8(path).c_str()));
    if (!file) return picture;
    picture.fileFormat = formatOfFile(*file->format);
    picture.hasAlpha = file->format->Amask != 0;
    picture.pixels.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return picture;
}

}  // namespace compat::detail
