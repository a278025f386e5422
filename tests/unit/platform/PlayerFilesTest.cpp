// The kept files on disk: written whole or not at all, a damaged table set aside and said, the folders.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game/records/PlayerRecords.h"
#include "platform/FolderPlayerFiles.h"
#include "platform/GameFolder.h"
#include "support/TestGame.h"

namespace {
namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

struct PlayerFilesTest : ::testing::Test {
    void SetUp() override {
        root = fs::temp_directory_path() / ("kivarro-kept-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(PlayerFilesTest, AWriteMakesTheFoldersAndReplacesTheOldFileLeavingNoNewFile) {
    const fs::path scores = root / "data" / "kivarro" / "scores";
    FolderPlayerFiles files(scores, root / "config" / "settings.ini");
    EXPECT_EQ(files.read(PlayerFile::Scores).status, PlayerFileText::Status::Missing);
    ASSERT_TRUE(files.write(PlayerFile::Scores, "100 2026-12-30\n"));
    ASSERT_TRUE(files.write(PlayerFile::Scores, "200 2026-12-31\n"));
    const PlayerFileText read = files.read(PlayerFile::Scores);
    EXPECT_EQ(read.status, PlayerFileText::Status::Read);
    EXPECT_EQ(read.text, "200 2026-12-31\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(scores.parent_path()), fs::directory_iterator()), 1);
}

// A disk that fills half way through the write: the file-size limit makes the write fail part way, as a
// full disk does. The old table is still whole and the part written is gone.
TEST_F(PlayerFilesTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const fs::path scores = root / "scores";
    ASSERT_TRUE(writeFileSafely(scores, "900 2026-12-30\n"));
    const std::string big(64 * 1024, '7');

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = writeFileSafely(scores, big);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(written);
    EXPECT_EQ(contentsOf(scores), "900 2026-12-30\n");
    EXPECT_FALSE(fs::exists(root / "scores.new"));
}

TEST_F(PlayerFilesTest, AWriteThatCannotStartLeavesTheOldFile) {
    const fs::path scores = root / "scores";
    ASSERT_TRUE(writeFileSafely(scores, "900 2026-12-30\n"));
    fs::create_directories(root / "scores.new" / "in the way");
    EXPECT_FALSE(writeFileSafely(scores, "100 2026-12-31\n"));
    EXPECT_EQ(contentsOf(scores), "900 2026-12-30\n");
}

TEST_F(PlayerFilesTest, ADamagedTableIsSetAsideNeverOverAnotherAndSaid) {
    fs::create_directories(root);
    const fs::path scores = root / "scores";
    std::ofstream(scores.string() + ".damaged-1") << "an older damaged table";
    std::ofstream(scores) << "900 2026-12-30\nhalf a li";

    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(scores, root / "settings.ini");
    loadPlayerRecords(test.game);
    EXPECT_TRUE(test.game.records->bestScores.entries().empty());
    EXPECT_FALSE(fs::exists(scores));
    EXPECT_EQ(contentsOf(scores.string() + ".damaged-1"), "an older damaged table");
    EXPECT_EQ(contentsOf(scores.string() + ".damaged-2"), "900 2026-12-30\nhalf a li");
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    EXPECT_NE(log.find("is damaged; kept as " + scores.string() + ".damaged-2"), std::string::npos) << log;

    // The game goes on: the next game over writes a new table.
    recordFinishedGame(test.game, 300);
    EXPECT_EQ(BestScores::parse(contentsOf(scores))->best(), 300);
}

TEST_F(PlayerFilesTest, SettingsLinesNotUnderstoodAreLoggedWithTheFile) {
    fs::create_directories(root);
    std::ofstream(root / "settings.ini") << "strike = K\nloudness = 11\n";
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
    loadPlayerRecords(test.game);
    EXPECT_EQ(test.game.records->settings.keys.keysOf(KeyAction::Strike), std::vector<std::uint8_t>{'K'});
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    EXPECT_NE(log.find("settings.ini: Settings line 2: unknown key \"loudness\"; ignored."),
              std::string::npos)
        << log;
}

TEST(PlayerFolders, XdgFoldersOrTheirDefaultsUnderHome) {
    const struct {
        const char* variable;
        fs::path (*folder)();
        const char* underHome;
    } cases[] = {{"XDG_DATA_HOME", userDataFolder, ".local/share/kivarro"},
                 {"XDG_CONFIG_HOME", userConfigFolder, ".config/kivarro"}};
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/player", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        const char* set = std::getenv(c.variable);
        const std::string saved = set ? set : "";
        ::setenv(c.variable, "/var/here", 1);
        EXPECT_EQ(c.folder(), fs::path("/var/here/kivarro"));
        ::setenv(c.variable, "relative", 1);  // ignored, as the XDG rules ask
        EXPECT_EQ(c.folder(), fs::path("/home/player") / c.underHome);
        if (set)
            ::setenv(c.variable, saved.c_str(), 1);
        else
            ::unsetenv(c.variable);
    }
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
