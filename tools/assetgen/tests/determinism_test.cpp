// Two runs of the generator write byte-identical files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "generator.h"
#include "picture_file.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<std::uint8_t>> filesUnder(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = readBytes(entry.path());
    return files;
}

TEST(Generator, TwoRunsWriteIdenticalFiles) {
    const fs::path root = fs::temp_directory_path() / ("kivarro_assetgen_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* run : {"first", "second"})
        ASSERT_TRUE(
            assetgen::generateAssets({root / run / "game", root / run / "generated", ASSETGEN_DESIGN_DIR}));
    const auto first = filesUnder(root / "first");
    const auto second = filesUnder(root / "second");
    // pictures, sounds, blank cursor, two window icons, four desktop icons and the contact sheet
    EXPECT_EQ(first.size(), 86u + 8 + 1 + 2 + 4 + 1);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        ASSERT_TRUE(second.count(path)) << path;
        EXPECT_TRUE(bytes == second.at(path)) << path;
    }
    // And the build's own output is the same picture set.
    for (const auto& [path, bytes] : first) {
        if (path.rfind("game/", 0) == 0) {
            EXPECT_TRUE(bytes == readBytes(fs::path(ASSETGEN_GAME_DIR) / path.substr(5))) << path;
        }
    }
    fs::remove_all(root);
}

}  // namespace
