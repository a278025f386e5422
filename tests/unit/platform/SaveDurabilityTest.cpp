// A save's way to disk, seen in the system calls it makes: the new file is synced before it replaces the
// old one, and a sync that fails keeps the old file and is said. This test program's own fsync and rename
// stand in front of the C library's (an executable's definitions come first), note each call and pass it
// on, or make fsync fail when a test asks.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/records/PlayerRecords.h"
#include "platform/FolderPlayerFiles.h"
#include "support/TestGame.h"

namespace {
namespace fs = std::filesystem;

struct Watched {
    bool watching = false;
    bool syncFails = false;
    std::vector<std::string> calls;  // "sync NAME" and "rename FROM TO", file names only
};
Watched& watched() {
    static Watched calls;
    return calls;
}

std::string nameOfDescriptor(int descriptor) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).filename().string();
}

}  // namespace

extern "C" int fsync(int descriptor) {
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    if (watched().watching) {
        watched().calls.push_back("sync " + nameOfDescriptor(descriptor));
        if (watched().syncFails) {
            errno = EIO;
            return -1;
        }
    }
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "rename"));
    if (watched().watching)
        watched().calls.push_back("rename " + fs::path(from).filename().string() + " " +
                                  fs::path(to).filename().string());
    return real(from, to);
}

namespace {

std::string contentsOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

struct SaveDurability : ::testing::Test {
    void SetUp() override {
        root = fs::temp_directory_path() / ("kivarro-durable-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "scores") << "900 2026-12-30\n";
        watched() = Watched{};
    }
    void TearDown() override {
        watched() = Watched{};
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(SaveDurability, TheNewFileIsOnDiskBeforeItReplacesTheOld) {
    watched().watching = true;
    ASSERT_TRUE(writeFileSafely(root / "scores", "1000 2026-12-31\n900 2026-12-30\n"));
    watched().watching = false;

    const std::vector<std::string>& calls = watched().calls;
    const auto renamed = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("rename scores.new-") && call.ends_with(" scores");
    });
    ASSERT_NE(renamed, calls.end()) << "no rename of a new file over the table";
    const std::string newFile = renamed->substr(7, renamed->find(' ', 7) - 7);
    EXPECT_NE(std::find(calls.begin(), renamed, "sync " + newFile), renamed)
        << "the new file was not synced before the rename";
    EXPECT_EQ(contentsOf(root / "scores"), "1000 2026-12-31\n900 2026-12-30\n");
}

TEST_F(SaveDurability, ASyncThatFailsKeepsTheOldTableAndIsSaid) {
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
    loadPlayerRecords(test.game);
    watched().watching = true;
    watched().syncFails = true;
    recordFinishedGame(test.game, 1000);
    watched() = Watched{};

    EXPECT_EQ(contentsOf(root / "scores"), "900 2026-12-30\n");
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        EXPECT_FALSE(entry.path().filename().string().starts_with("scores.new")) << entry.path();
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    EXPECT_NE(log.find("The best scores cannot be written to"), std::string::npos) << log;
    EXPECT_NE(log.find("the table written before is kept"), std::string::npos) << log;
}

}  // namespace
