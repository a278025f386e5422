/*
 * Turns a BMP, from a file or from memory, into a 32-bit ARGB surface, or gives only its layout.
 * Both sources become an SDL stream and share one path: the header is checked first, the stream
 * goes back to its start, and only then are pixels allocated. Uncompressed 24-bit pictures are
 * read here in blocks of rows, the others by SDL. A Picture without pixels means that some step
 * failed.
 */
#include "picture_bmp.h"

#include <algorithm>
#include <vector>

#include "file_bytes.h"
#include "wide_text.h"

namespace compat::detail {
namespace {

constexpr std::size_t chunkBytes = 64 * 1024;

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwCloser>;

// The stream's layout, read from its start; the stream is left at its start again.
std::optional<BmpLayout> layoutOfStream(SDL_RWops& stream) {
    const Sint64 size = SDL_RWsize(&stream);
    // SDL gives a negative size when it cannot tell it; without a size the header's claims could
    // not be held against the file.
    if (size <= 0) return std::nullopt;
    std::uint8_t head[bmpHeadBytes] = {};
    // A file shorter than the buffer gives a short read, which is fine: readBmpLayout gets the
    // count and checks against it.
    const std::size_t read = SDL_RWread(&stream, head, 1, sizeof head);
    if (SDL_RWseek(&stream, 0, RW_SEEK_SET) != 0) return std::nullopt;
    return readBmpLayout(head, read, static_cast<std::uint64_t>(size));
}

// Plain 24-bit pictures, as every picture of the game is, are read straight into ARGB: SDL's general
// conversion from the 24-bit surface it loads costs several times the reading. The header has been checked,
// so the rows it describes are in the stream.
SurfacePtr decodeRgb24(SDL_RWops& stream, const BmpLayout& layout) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || SDL_RWseek(&stream, layout.pixelOffset, RW_SEEK_SET) < 0) return nullptr;
    // Stored rows are padded to four bytes: 5 pixels take 15 bytes and are stored as 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * 3 + 3) / 4 * 4;
    // A row 1024 pixels wide takes 3072 bytes, so 21 rows go into one read; the last read takes
    // what is left.
    const int rowsPerRead = std::max<int>(1, static_cast<int>(chunkBytes / rowBytes));
    std::vector<std::uint8_t> chunk(rowBytes * static_cast<std::size_t>(rowsPerRead));
    auto* target = static_cast<unsigned char*>(surface->pixels);
    for (int fileRow = 0; fileRow < layout.height; fileRow += rowsPerRead) {
        const int rows = std::min(rowsPerRead, layout.height - fileRow);
        if (SDL_RWread(&stream, chunk.data(), rowBytes, static_cast<std::size_t>(rows)) !=
            static_cast<std::size_t>(rows))
            return nullptr;
        for (int i = 0; i < rows; ++i) {
            // Without topRowFirst the file starts with the bottom row: at a height of 768, file
            // row 0 goes to y 767.
            const int y = layout.topRowFirst ? fileRow + i : layout.height - 1 - (fileRow + i);
            const std::uint8_t* from = chunk.data() + rowBytes * static_cast<std::size_t>(i);
            auto* to = reinterpret_cast<std::uint32_t*>(target + std::ptrdiff_t{y} * surface->pitch);
            convertBgrRow(from, to, layout.width);
        }
    }
    return surface;
}

Picture decodeStream(SDL_RWops& stream) {
    Picture picture;
    const std::optional<BmpLayout> layout = layoutOfStream(stream);
    if (!layout) return picture;
    if (layout->bitCount == 24 && layout->compression == bmpRgb) {
        picture.pixels = decodeRgb24(stream, *layout);
        if (picture.pixels) picture.fileFormat = layout->fileFormat;
        return picture;
    }
    // The 0 leaves the stream open, as the caller's RwPtr closes it.
    SurfacePtr file(SDL_LoadBMP_RW(&stream, 0));
    // SDL parses the header on its own; a surface of another size than the checked layout is
    // refused.
    if (!file || file->w != layout->width || file->h != layout->height) return picture;
    picture.fileFormat = layout->fileFormat;
    // Asked of the loaded surface, because the converted one has an alpha mask whatever the file
    // held.
    picture.hasAlpha = file->format->Amask != 0;
    picture.pixels.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return picture;
}

RwPtr openRegularFile(const wchar_t* path) {
    if (!path) return nullptr;
    const std::string name = toUtf8(path);
    if (!isRegularFile(name)) return nullptr;
    return RwPtr(SDL_RWFromFile(name.c_str(), "rb"));
}

}  // namespace

std::optional<BmpLayout> readBmpLayoutOfFile(const wchar_t* path) {
    RwPtr file = openRegularFile(path);
    if (!file) return std::nullopt;
    return layoutOfStream(*file);
}

Picture decodeBmp(const std::uint8_t* data, std::size_t size) {
    RwPtr memory(SDL_RWFromConstMem(data, static_cast<int>(size)));
    if (!memory) return {};
    return decodeStream(*memory);
}

Picture loadBmpPicture(const wchar_t* path) {
    RwPtr file = openRegularFile(path);
    if (!file) return {};
    return decodeStream(*file);
}

}  // namespace compat::detail
