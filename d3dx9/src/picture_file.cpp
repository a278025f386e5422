/*
 * Opens a BMP file, has its header checked against the file's real size, and decodes the pixels to
 * 32-bit values with the top row first. Both public functions refuse directories and devices
 * before opening, then get the layout through the same helper; loadPicture goes on to read the
 * needed bytes from the start of the file and picks a decoder by compression and bit depth. The
 * decoders write into a pixel vector that loadPicture has already sized, and they trust the layout
 * for every offset. Failures come back as an empty optional.
 */
#include "picture_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

using compat::detail::BmpLayout;

namespace {

class PictureFileHandle {
public:
    // Sharing is for reading only, so no one can open the file for writing while the handle is
    // held, and the size and header stay true for the later read.
    explicit PictureFileHandle(const wchar_t* path)
        : handle(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    PictureFileHandle(const PictureFileHandle&) = delete;
    PictureFileHandle& operator=(const PictureFileHandle&) = delete;
    ~PictureFileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }

    std::optional<std::uint64_t> size() const {
        LARGE_INTEGER bytes{};
        // A negative size would turn into a huge one in the unsigned result.
        if (!GetFileSizeEx(handle, &bytes) || bytes.QuadPart < 0) return std::nullopt;
        return static_cast<std::uint64_t>(bytes.QuadPart);
    }
    // Up to count bytes from the file's start; how many there were.
    std::size_t readStart(std::uint8_t* into, std::size_t count) const {
        LARGE_INTEGER start{};
        if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) return 0;
        std::size_t done = 0;
        while (done < count) {
            DWORD got = 0;
            // ReadFile counts in a DWORD, so large reads go in pieces of at most 16 MiB.
            const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 24));
            // A successful read of 0 bytes is the end of the file; without that test a short file
            // would loop forever.
            if (!ReadFile(handle, into + done, asked, &got, nullptr) || got == 0) break;
            done += got;
        }
        return done;
    }

private:
    HANDLE handle;
};

// A path with no file behind it also gives false, as its attributes cannot be read.
bool isRegularFile(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_DEVICE);
}

std::optional<BmpLayout> layoutOf(const PictureFileHandle& file) {
    const std::optional<std::uint64_t> size = file.size();
    if (!size || *size == 0) return std::nullopt;
    std::uint8_t head[compat::detail::bmpHeadBytes] = {};
    // A file shorter than the head gives a smaller count, which is passed on so that the reader
    // can tell real bytes from the zeros behind them.
    const std::size_t read = file.readStart(head, sizeof head);
    return compat::detail::readBmpLayout(head, read, *size);
}

// The bytes a decoder may need: headers, palette and pixel data. A run-length coded row of n pixels takes at
// most 2n bytes and its end two more; what follows the picture is never read.
std::uint64_t bytesNeeded(const BmpLayout& layout, std::uint64_t fileSize) {
    // Widened before multiplying, since the product of two ints could overflow.
    const std::uint64_t pixels = std::uint64_t(layout.width) * std::uint64_t(layout.height);
    std::uint64_t data = 0;
    if (layout.compression == compat::detail::bmpRle8 || layout.compression == compat::detail::bmpRle4)
        data = 2 * pixels + 2 * std::uint64_t(layout.height) + 2;
    else
        data = std::uint64_t(compat::detail::bmpRowBytes(layout)) * std::uint64_t(layout.height);
    // The run-length figure is a worst case, 2 * 40 + 2 * 4 + 2 = 90 bytes for 10 x 4 pixels, and
    // a well-packed file is shorter. Taking the smaller value keeps the exact-count check in
    // loadPicture from refusing it.
    return std::min(fileSize, std::uint64_t{layout.pixelOffset} + data);
}

void decodeRgb24(const std::uint8_t* file, const BmpLayout& layout, DecodedPicture& picture) {
    const std::size_t rowBytes = compat::detail::bmpRowBytes(layout);
    for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
        // BMP rows usually run from the bottom up: with a height of 4, file row 0 lands in picture
        // row 3.
        const int y = layout.topRowFirst ? fileRow : layout.height - 1 - fileRow;
        compat::detail::convertBgrRow(file + layout.pixelOffset + rowBytes * std::size_t(fileRow),
                                      picture.argb.data() + std::size_t(y) * std::size_t(layout.width),
                                      layout.width);
    }
}

// A plain 32-bit picture's fourth byte is its alpha, unless every pixel has 0 there: then it is an unused
// byte, and the picture is opaque.
void decodeRgb32(const std::uint8_t* file, const BmpLayout& layout, DecodedPicture& picture) {
    const std::size_t rowBytes = compat::detail::bmpRowBytes(layout);
    std::uint32_t alphaSeen = 0;
    for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
        const int y = layout.topRowFirst ? fileRow : layout.height - 1 - fileRow;
        std::uint32_t* to = picture.argb.data() + std::size_t(y) * std::size_t(layout.width);
        // The file's blue, green, red, alpha bytes are already a little-endian 0xAARRGGBB value,
        // so a row is copied unchanged.
        std::memcpy(to, file + layout.pixelOffset + rowBytes * std::size_t(fileRow),
                    std::size_t(layout.width) * 4);
        for (int x = 0; x < layout.width; ++x) alphaSeen |= to[x] & 0xFF000000u;
    }
    // One pixel with a non-zero fourth byte is enough to keep the alpha of them all, so this can
    // be decided only after the last row.
    picture.hasAlpha = alphaSeen != 0;
    if (!picture.hasAlpha)
        for (std::uint32_t& pixel : picture.argb) pixel |= 0xFF000000u;
}

// Every other kind of BMP GDI draws into a 32-bit bitmap of ours: its header and palette as the file holds
// them (GDI reads the same BITMAPINFO), its pixels from the file's pixel offset.
bool decodeThroughGdi(std::vector<std::uint8_t>& file, const BmpLayout& layout, DecodedPicture& picture) {
    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    target.bmiHeader.biWidth = layout.width;
    target.bmiHeader.biHeight = -layout.height;  // top row first
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 32;
    target.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC context = CreateCompatibleDC(nullptr);
    if (!context) return false;
    HBITMAP bitmap = CreateDIBSection(context, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool drawn = false;
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(context, bitmap);
        // A run-length picture may skip pixels; those stay 0 here and come out as opaque black.
        std::memset(bits, 0, std::size_t(layout.width) * std::size_t(layout.height) * 4);
        // The BITMAPINFO starts right after the 14-byte BITMAPFILEHEADER.
        const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
        drawn = StretchDIBits(context, 0, 0, layout.width, layout.height, 0, 0, layout.width, layout.height,
                              file.data() + layout.pixelOffset, info, DIB_RGB_COLORS, SRCCOPY) != 0;
        // GDI may queue its calls, so the queue is emptied before the memory is read directly.
        GdiFlush();
        if (drawn) {
            // Rows of 32-bit pixels have no padding, so one copy takes the whole picture.
            std::memcpy(picture.argb.data(), bits, picture.argb.size() * 4);
            // GDI does not supply an alpha for these formats, so each pixel is made opaque;
            // hasAlpha stays false.
            for (std::uint32_t& pixel : picture.argb) pixel |= 0xFF000000u;
        }
        // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
        // first.
        SelectObject(context, previous);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(context);
    return drawn;
}

}  // namespace

std::optional<BmpLayout> readLayoutOfFile(const wchar_t* path) {
    if (!path || !isRegularFile(path)) return std::nullopt;
    const PictureFileHandle file(path);
    if (!file.isOpen()) return std::nullopt;
    return layoutOf(file);
}

std::optional<DecodedPicture> loadPicture(const wchar_t* path) {
    if (!path || !isRegularFile(path)) return std::nullopt;
    const PictureFileHandle file(path);
    if (!file.isOpen()) return std::nullopt;
    // The layout is read through this handle, not taken from an earlier readLayoutOfFile, because
    // the file may have changed between the two openings.
    const std::optional<BmpLayout> layout = layoutOf(file);
    const std::optional<std::uint64_t> size = file.size();
    if (!layout || !size) return std::nullopt;

    // The header was checked against the file's size, so what is read here is within the limits.
    const std::uint64_t needed = bytesNeeded(*layout, *size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(needed));
    if (file.readStart(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;

    DecodedPicture picture;
    picture.width = layout->width;
    picture.height = layout->height;
    picture.fileFormat = layout->fileFormat;
    // Sized before decoding, because the decoders write through data() and do not grow the vector.
    picture.argb.assign(std::size_t(layout->width) * std::size_t(layout->height), 0);
    // A 32-bit picture with bit fields has another compression value, so it misses both plain
    // branches and goes to GDI.
    if (layout->compression == compat::detail::bmpRgb && layout->bitCount == 24) {
        decodeRgb24(bytes.data(), *layout, picture);
    } else if (layout->compression == compat::detail::bmpRgb && layout->bitCount == 32) {
        decodeRgb32(bytes.data(), *layout, picture);
    } else if (!decodeThroughGdi(bytes, *layout, picture)) {
        return std::nullopt;
    }
    return picture;
}
