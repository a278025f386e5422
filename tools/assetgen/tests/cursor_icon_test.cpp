// The blank cursor and the two icons parse as icon-directory files with the sizes the window asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "picture_file.h"

namespace {

// One 16-byte directory entry, decoded. offset counts from the start of the file to the image's
// bitmap header. The hot spot has meaning for cursors only; icon files use those two fields for
// colour planes and bit depth.
struct DirectoryImage {
    int width, height, hotspotX, hotspotY;
    std::uint32_t size, offset;
};

// Checks the directory and every image's bitmap header; fails the test on anything malformed.
std::vector<DirectoryImage> readDirectory(const std::vector<std::uint8_t>& b, std::uint32_t type) {
    std::vector<DirectoryImage> images;
    EXPECT_EQ(le16(b, 0), 0u);
    // The type word is 1 for icons and 2 for cursors.
    EXPECT_EQ(le16(b, 2), type);
    const std::uint32_t count = le16(b, 4);
    // The directory is a 6-byte header followed by 16-byte entries. The size test stops before an
    // entry that is cut off, and the count check at the end then reports the shortfall.
    for (std::uint32_t i = 0; i < count && 6 + 16 * (i + 1) <= b.size(); ++i) {
        const size_t e = 6 + 16 * i;
        // Width and height are single bytes, so the format writes 256 as 0.
        DirectoryImage image{b[e] ? b[e] : 256,
                             b[e + 1] ? b[e + 1] : 256,
                             static_cast<int>(le16(b, e + 4)),
                             static_cast<int>(le16(b, e + 6)),
                             le32(b, e + 8),
                             le32(b, e + 12)};
        EXPECT_LE(static_cast<size_t>(image.offset) + image.size, b.size());
        EXPECT_EQ(le32(b, image.offset), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<int>(le32(b, image.offset + 4)), image.width);
        EXPECT_EQ(static_cast<int>(le32(b, image.offset + 8)), image.height * 2);  // colours and mask
        EXPECT_EQ(le16(b, image.offset + 12), 1u);
        EXPECT_EQ(le16(b, image.offset + 14), 32u);
        // The mask has one bit per pixel, with rows padded to 4 bytes: 48 pixels need (48 + 31) /
        // 32 * 4 = 8 bytes. A 32-pixel image therefore takes 40 + 4096 + 128 = 4264 bytes.
        const std::uint32_t maskRow = (image.width + 31) / 32 * 4;
        EXPECT_EQ(image.size, 40 + image.width * image.height * 4 + maskRow * image.height);
        images.push_back(image);
    }
    EXPECT_EQ(images.size(), count);
    return images;
}

TEST(BlankCursor, IsOneEmpty32By32CursorWithItsHotSpotAtTheOrigin) {
    const auto bytes = readBytes(std::filesystem::path(ASSETGEN_GAME_DIR) / "BlankCursor.cur");
    ASSERT_GT(bytes.size(), 6u);
    const auto images = readDirectory(bytes, 2);
    // Has to be an ASSERT, as images[0] is read right after it.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 32);
    EXPECT_EQ(images[0].height, 32);
    EXPECT_EQ(images[0].hotspotX, 0);
    EXPECT_EQ(images[0].hotspotY, 0);
    // Nothing shows: every colour pixel clear and black, every mask bit set.
    const size_t colours = images[0].offset + 40;
    for (size_t i = 0; i < 32 * 32 * 4; ++i) ASSERT_EQ(bytes[colours + i], 0) << i;
    // The mask follows the 4096 colour bytes. A set mask bit keeps the screen pixel, and black
    // colour leaves it unchanged.
    for (size_t i = 0; i < 32 * 4; ++i) ASSERT_EQ(bytes[colours + 32 * 32 * 4 + i], 0xFF) << i;
}

TEST(WindowIcons, EachHoldsThe16_32And48PixelImages) {
    for (const char* name : {"icon107.ico", "icon108.ico"}) {
        SCOPED_TRACE(name);
        const auto bytes = readBytes(std::filesystem::path(ASSETGEN_GENERATED_DIR) / "icons" / name);
        ASSERT_GT(bytes.size(), 6u);
        // A set, so the images may come in any order within the file.
        std::set<int> sizes;
        for (const DirectoryImage& image : readDirectory(bytes, 1)) {
            EXPECT_EQ(image.width, image.height);
            sizes.insert(image.width);
            // Some pixels are drawn and the corners are clear.
            const size_t colours = image.offset + 40;
            int opaque = 0;
            // Pixels are stored as blue, green, red, alpha, so + 3 picks the alpha byte; only
            // fully opaque pixels count.
            for (int p = 0; p < image.width * image.height; ++p) opaque += bytes[colours + p * 4 + 3] == 255;
            EXPECT_GT(opaque, image.width * image.height / 2);
            // Rows are stored bottom-up, so the first pixel in the file is the bottom left corner.
            EXPECT_EQ(bytes[colours + 3], 0);
        }
        EXPECT_EQ(sizes, (std::set<int>{16, 32, 48}));
    }
}

}  // namespace
