// Damaged and hostile BMP headers: refused before anything is allocated, sound ones still read.
#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "support/HeadlessDeviceFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the value lowest byte first, the byte order of BMP fields: 54 becomes 36 00 00 00 in hex.
// The file must already hold at + 4 bytes, as the index is not checked.
void put32(Bytes& file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
// Keeps the low 16 bits only; the file must already hold at + 2 bytes.
void put16(Bytes& file, std::size_t at, std::uint32_t value) {
    file[at] = static_cast<std::uint8_t>(value);
    file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A 24-bit bottom-up BMP of width x height grey pixels with a 40-byte info header.
Bytes bmp24(int width, int height) {
    // BMP rows are padded to a multiple of four bytes: 7 pixels take 21 bytes, rounded up to 24,
    // so a 7 x 3 picture is 54 + 3 * 24 = 126 bytes long.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The fill covers the header too, so each header byte has to be overwritten below; a field
    // left out would read as 0x80 bytes.
    Bytes file(54 + row * static_cast<std::size_t>(height), 0x80);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 6, 0);
    put32(file, 10, 54);
    put32(file, 14, 40);
    put32(file, 18, static_cast<std::uint32_t>(width));
    put32(file, 22, static_cast<std::uint32_t>(height));
    put16(file, 26, 1);
    put16(file, 28, 24);
    // Six fields from compression to important colours. Zero means uncompressed, and no palette
    // for 24 bits.
    for (std::size_t at = 30; at < 54; at += 4) put32(file, at, 0);
    return file;
}

// An 8-bit run-length coded BMP: a 256-entry palette, then the given coded bytes.
Bytes bmpRle8(int width, int height, const Bytes& coded) {
    // Starting from one pixel keeps the file small whatever size is claimed; the cut to 54 bytes
    // drops that pixel's row and leaves the header.
    Bytes file = bmp24(1, 1);
    file.resize(54);
    put32(file, 18, static_cast<std::uint32_t>(width));
    put32(file, 22, static_cast<std::uint32_t>(height));
    put16(file, 28, 8);
    put32(file, 30, 1);  // BI_RLE8
    put32(file, 34, static_cast<std::uint32_t>(coded.size()));
    // 256 palette entries of four bytes, all black. The coded bytes therefore start at 54 + 1024 =
    // 1078, which is what goes into the field at 10.
    file.resize(54 + 1024, 0);
    put32(file, 10, static_cast<std::uint32_t>(file.size()));
    file.insert(file.end(), coded.begin(), coded.end());
    return file;
}

// The picture is made by a function, so its bytes exist only while its test runs. Width and height
// are compared for readable cases only; refused ones leave them at 0.
struct HeaderCase {
    const char* what;
    std::function<Bytes()> file;
    bool readable;
    int width = 0;
    int height = 0;
};

class BmpHeader : public HeadlessDeviceFixture<::testing::TestWithParam<HeaderCase>> {
protected:
    // Replaces the picture of any earlier call. The stream closes on return, so the file is
    // complete before a test loads it.
    void write(const Bytes& bytes) {
        std::ofstream out(scratch.path() / "picture.bmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    IDirect3DTexture9* load(const wchar_t* path, D3DXIMAGE_INFO* info) { return loadPicture(path, 0, info); }
};

// Asks for the header alone and then for the whole picture: both ways must agree on what is
// refused, and on size and format where it is read. The checks do not stop the test, so a texture
// made against expectation is still released.
TEST_P(BmpHeader, IsReadOnlyWhenSound) {
    const HeaderCase& c = GetParam();
    write(c.file());
    D3DXIMAGE_INFO header{};
    const HRESULT headerResult = D3DXGetImageInfoFromFileW(L"picture.bmp", &header);
    D3DXIMAGE_INFO loaded{};
    IDirect3DTexture9* texture = load(L"picture.bmp", &loaded);
    EXPECT_EQ(SUCCEEDED(headerResult), c.readable) << c.what;
    EXPECT_EQ(texture != nullptr, c.readable) << c.what;
    if (texture) {
        EXPECT_EQ(header.Width, static_cast<UINT>(c.width)) << c.what;
        EXPECT_EQ(header.Height, static_cast<UINT>(c.height)) << c.what;
        EXPECT_EQ(loaded.Width, header.Width) << c.what;
        EXPECT_EQ(loaded.Height, header.Height) << c.what;
        EXPECT_EQ(loaded.Format, header.Format) << c.what;
        texture->Release();
    }
}

// Works on its own copy and hands it back, so that a case can spoil one field of a sound picture
// in a single expression.
Bytes with(Bytes file, const std::function<void(Bytes&)>& change) {
    change(file);
    return file;
}

// Offsets spoiled below: 10 start of the pixel data, 14 header size, 18 width, 22 height, 28 bit
// count, 30 compression, 34 size of the coded data, 46 colours used. A negative height means top
// row first: 0xFFFFFFFD is -3, hence still 3 rows.
const HeaderCase headerCases[] = {
    {"a plain 24-bit picture", [] { return bmp24(7, 3); }, true, 7, 3},
    {"stored top row first", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 22, 0xFFFFFFFDu); }); },
     true, 7, 3},
    {"the widest picture allowed", [] { return bmp24(16384, 1); }, true, 16384, 1},
    {"one pixel wider than allowed", [] { return bmp24(16385, 1); }, false},
    {"one pixel higher than allowed", [] { return bmp24(1, 16385); }, false},
    {"width 0", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 18, 0); }); }, false},
    {"height 0", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 22, 0); }); }, false},
    {"negative width", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 18, 0xFFFFFFF9u); }); }, false},
    {"the lowest int as height",
     [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 22, 0x80000000u); }); }, false},
    // A 12 KB picture claiming 30000 x 30000 pixels.
    {"a huge size over little data",
     [] {
         // 64 rows of 192 bytes and the header make 12,342 bytes, while the claim needs 2.7
         // billion. Each side is also past the 16384 allowed, so either ground is enough to refuse
         // it.
         return with(bmp24(64, 64), [](Bytes& f) {
             put32(f, 18, 30000);
             put32(f, 22, 30000);
         });
     },
     false},
    {"pixel data one byte short", [] { return with(bmp24(7, 3), [](Bytes& f) { f.pop_back(); }); }, false},
    {"pixel data starting past the end",
     [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 10, 0x7FFFFFF0u); }); }, false},
    {"pixel data starting inside the header",
     [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 10, 20); }); }, false},
    {"an unknown header size", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 14, 64); }); }, false},
    {"the header cut off", [] { return with(bmp24(7, 3), [](Bytes& f) { f.resize(30); }); }, false},
    {"not a BMP", [] { return with(bmp24(7, 3), [](Bytes& f) { f[0] = 'P'; }); }, false},
    {"JPEG coded", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 30, 4); }); }, false},
    {"PNG coded", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 30, 5); }); }, false},
    {"an unknown compression", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 30, 0x1234); }); },
     false},
    {"bit masks on 24 bits", [] { return with(bmp24(7, 3), [](Bytes& f) { put32(f, 30, 3); }); }, false},
    {"an unknown bit count", [] { return with(bmp24(7, 3), [](Bytes& f) { put16(f, 28, 13); }); }, false},
    {"more colours than the bit count holds",
     [] {
         // Eight bits can number 256 colours, so 257 is the first count too many. The coded bytes
         // are sound: a run of two pixels, then the end of the picture.
         return with(bmpRle8(2, 1, {2, 0, 0, 1}), [](Bytes& f) { put32(f, 46, 257); });
     },
     false},
    {"a run-length picture",
     [] {
         // Pairs of count and palette index: four pixels of 1, end of line (0, 0), four pixels of
         // 2, end of picture (0, 1).
         return bmpRle8(4, 2, {4, 1, 0, 0, 4, 2, 0, 1});
     },
     true, 4, 2},
    // Ends at once, leaving 16384 x 16384 pixels to fill from four bytes.
    {"a run-length picture claiming more than its runs can hold",
     [] {
         // Each side is just within its limit, but the area is sixteen times the 4096 x 4096 that
         // PictureLimits sees accepted, so the pixel count alone could refuse it too.
         return bmpRle8(16384, 16384, {0, 1, 0, 1});
     },
     false},
    {"run-length data longer than the file",
     [] {
         // Only 8 coded bytes follow the palette, against 4096 claimed.
         return with(bmpRle8(4, 2, {4, 1, 0, 0, 4, 2, 0, 1}), [](Bytes& f) { put32(f, 34, 4096); });
     },
     false},
    {"run-length coded and stored top row first",
     [] {
         // 0xFFFFFFFE is -2. The format allows top-down rows for uncompressed pictures only.
         return with(bmpRle8(4, 2, {4, 1, 0, 0, 4, 2, 0, 1}), [](Bytes& f) { put32(f, 22, 0xFFFFFFFEu); });
     },
     false},
    {"an empty file", [] { return Bytes{}; }, false},
};
// Tests are numbered by place in the table, so a case put in the middle renumbers those after it;
// the text in each case tells which one failed.
INSTANTIATE_TEST_SUITE_P(Headers, BmpHeader, ::testing::ValuesIn(headerCases));

// Runs without a parameter, so GetParam must not be called here.
TEST_F(BmpHeader, AFolderOrAMissingFileIsAPictureThatCannotBeRead) {
    // On Linux a folder can be opened for reading and fails only when read, so it takes another
    // path than a missing file.
    std::filesystem::create_directory(scratch.path() / "folder.bmp");
    for (const wchar_t* path : {L"folder.bmp", L"missing.bmp"}) {
        D3DXIMAGE_INFO info{};
        EXPECT_TRUE(FAILED(D3DXGetImageInfoFromFileW(path, &info)));
        EXPECT_EQ(load(path, nullptr), nullptr);
    }
}

// Rows bottom-up or top-down, padded to four bytes: each pixel lands where it belongs, in its own colours.
TEST_F(BmpHeader, PixelsOfEitherRowOrderLandInPlace) {
    // Three pixels take 9 bytes, padded to 12: a reader that forgets the padding shifts the second
    // row. A width of 4 would not show it.
    constexpr int width = 3;
    constexpr int height = 2;
    // A different colour for each pixel, from 0x102030 at 0,0 to 0x60C120 at 2,1. Red, green and
    // blue differ in each, so swapped channels show as well.
    const auto colour = [](int x, int y) {
        return std::uint32_t(0x102030 * (1 + x + width * y)) & 0xFFFFFFu;
    };
    for (const bool topRowFirst : {false, true}) {
        SCOPED_TRACE(topRowFirst ? "top row first" : "bottom row first");
        Bytes file = bmp24(width, height);
        if (topRowFirst) put32(file, 22, static_cast<std::uint32_t>(-height));
        const std::size_t row = (width * 3 + 3) / 4 * 4;
        for (int y = 0; y < height; ++y) {
            // y counts from the top of the picture; stored bottom-up, its row 0 is row 1 of the
            // file.
            const int fileRow = topRowFirst ? y : height - 1 - y;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = colour(x, y);
                // BMP stores blue, green, red: 0x102030 goes in as 30 20 10.
                for (int i = 0; i < 3; ++i)
                    file[54 + fileRow * row + x * 3 + i] = static_cast<std::uint8_t>(c >> (8 * i));
            }
        }
        write(file);
        IDirect3DTexture9* texture = load(L"picture.bmp", nullptr);
        ASSERT_NE(texture, nullptr);
        ID3DXSprite* sprite = nullptr;
        ASSERT_EQ(D3DXCreateSprite(device, &sprite), D3D_OK);
        // Black is none of the expected colours, so a pixel that was not drawn fails the
        // comparison.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        sprite->Begin(D3DXSPRITE_ALPHABLEND);
        // With no position the picture lands at 0,0, so its pixels and the screen's share
        // coordinates; white leaves the colours as they are.
        sprite->Draw(texture, nullptr, nullptr, nullptr, 0xFFFFFFFF);
        sprite->End();
        device->Present(nullptr, nullptr, nullptr, nullptr);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(compat::testing::presentedPixel(x, y), 0xFF000000u | colour(x, y)) << x << "," << y;
        sprite->Release();
        texture->Release();
    }
}

}  // namespace

namespace {
// A 24-bit picture of width x height that takes no room on the disk: its header, then a hole.
void writeSparsePicture(const std::filesystem::path& file, int width, int height) {
    Bytes header = bmp24(1, 1);
    header.resize(54);
    // Counted in 64 bits, since width and height are int and the sizes run to hundreds of millions
    // of bytes: 16384 x 16384 takes 805,306,422.
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t size = 54 + row * static_cast<std::uint64_t>(height);
    put32(header, 2, static_cast<std::uint32_t>(size));
    put32(header, 18, static_cast<std::uint32_t>(width));
    put32(header, 22, static_cast<std::uint32_t>(height));
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    }
    // The file gets its full length, the added part reading as zeros, so a refusal cannot come
    // from missing pixel data.
    std::filesystem::resize_file(file, size);
}

class PictureLimits : public HeadlessDeviceFixture<> {};
}  // namespace

// One picture may be large, but not as large as the sides allow: 16384 x 16384 would take 1 GiB.
TEST_F(PictureLimits, APictureOfMoreThan4096By4096PixelsIsRefused) {
    // 4096 x 4096 is 16,777,216 pixels, exactly the limit. 16384 x 1025 has sides that are allowed
    // and is one row of 16,384 pixels past it.
    writeSparsePicture("allowed.bmp", 4096, 4096);
    writeSparsePicture("huge.bmp", 16384, 16384);
    writeSparsePicture("long.bmp", 16384, 1025);
    D3DXIMAGE_INFO info{};
    EXPECT_EQ(D3DXGetImageInfoFromFileW(L"allowed.bmp", &info), D3D_OK);
    IDirect3DTexture9* allowed = loadPicture(L"allowed.bmp");
    ASSERT_NE(allowed, nullptr);
    allowed->Release();
    for (const wchar_t* path : {L"huge.bmp", L"long.bmp"}) {
        EXPECT_TRUE(FAILED(D3DXGetImageInfoFromFileW(path, &info)));
        EXPECT_EQ(loadPicture(path), nullptr);
    }
}

// All pictures together have a budget: a folder of large pictures, each allowed alone, is refused past it,
// as damaged pictures are, and a picture given back makes room again.
TEST_F(PictureLimits, AllPicturesTogetherStayWithinTheirBudget) {
    writeSparsePicture("large.bmp", 4096, 4096);
    std::vector<IDirect3DTexture9*> textures;
    // Four times 16,777,216 is 67,108,864 pixels, which fills the budget. Loading the same file
    // again counts again.
    for (int i = 0; i < 4; ++i) {
        textures.push_back(loadPicture(L"large.bmp"));
        ASSERT_NE(textures.back(), nullptr) << i;
    }
    EXPECT_EQ(loadPicture(L"large.bmp"), nullptr) << "a fifth would pass 64 million pixels";
    // A picture decoded at once (a colour key, another size asked for) counts the same.
    IDirect3DTexture9* scaled = nullptr;
    // Nothing is left of the budget here, so even the 1024 x 1024 result would not fit.
    EXPECT_TRUE(FAILED(D3DXCreateTextureFromFileExW(device, L"large.bmp", 1024, 1024, 1, 0, D3DFMT_UNKNOWN,
                                                    D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr,
                                                    nullptr, &scaled)));
    textures.back()->Release();
    // The released pointer must leave the list, or the loop at the end would release it a second
    // time.
    textures.pop_back();
    textures.push_back(loadPicture(L"large.bmp"));
    EXPECT_NE(textures.back(), nullptr);
    // The last load is only expected, not asserted, so its entry may be null.
    for (IDirect3DTexture9* texture : textures)
        if (texture) texture->Release();
}
