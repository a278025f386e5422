// The kept files on disk: written whole or not at all, a damaged table set aside and said, the folders.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "game/records/PlayerRecords.h"
#include "platform/FolderPlayerFiles.h"
#include "platform/GameFolder.h"
#include "support/TestGame.h"
#include "support/WithoutRootsFileAccess.h"

namespace {
namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so a comparison with the
// expected text fails instead of throwing.
std::string contentsOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Each test gets a path of its own, by process id and test name. The folder itself is not made
// here: a test that needs it creates it first, and the first test can show that a write does so.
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
    // None of these folders exists yet. The settings go to another branch of the tree, so the
    // scores folder should hold the table alone when its entries are counted at the end.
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
    // 65,536 bytes against a limit of 4,096, so the write fails after a sixteenth at most.
    const std::string big(64 * 1024, '7');

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
    // the write return an error, as it does on a full disk.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; with the hard limit as it was, the process may raise the
    // soft one again without privileges.
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is checked only once the limit and the signal handler are back, so that gtest's
    // own output does not run into the limit.
    const bool written = writeFileSafely(scores, big);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(written);
    EXPECT_EQ(contentsOf(scores), "900 2026-12-30\n");
    EXPECT_FALSE(fs::exists(root / "scores.new"));
}

TEST_F(PlayerFilesTest, AWriteThatCannotStartSaysSo) {
    fs::create_directories(root);
    // A regular file in the place of a folder stops root too, which missing write permission would
    // not.
    std::ofstream(root / "a file") << "not a folder";
    EXPECT_FALSE(writeFileSafely(root / "a file" / "scores", "100 2026-12-31\n"));
    FolderPlayerFiles files(root / "a file" / "scores", {});
    EXPECT_FALSE(files.write(PlayerFile::Scores, "100 2026-12-31\n"));
}

// Whatever is found where the game writes: the new text goes to a file created new, never through a link
// or into a folder, one a crashed game left is cleared, and the table itself is replaced whatever it was.
TEST_F(PlayerFilesTest, LinksAndOddFilesWhereTheTableGoesAreNeverWrittenThrough) {
    const struct {
        const char* name;
        void (*prepare)(const fs::path& root);
        const char* leftAlone;  // what must still be there as it was
    } cases[] = {
        {"a link named scores.new",
         [](const fs::path& r) { fs::create_symlink(r / "mine.txt", r / "scores.new"); }, nullptr},
        {"a dangling link named scores.new",
         [](const fs::path& r) { fs::create_symlink(r / "elsewhere.txt", r / "scores.new"); }, nullptr},
        {"a link where a new file of a crashed game was",
         [](const fs::path& r) { fs::create_symlink(r / "mine.txt", r / "scores.new-AbC123"); }, nullptr},
        {"a new file a crashed game left",
         [](const fs::path& r) { std::ofstream(r / "scores.new-XyZ789") << "half"; }, nullptr},
        {"a folder named scores.new",
         [](const fs::path& r) { fs::create_directories(r / "scores.new" / "in the way"); },
         "scores.new/in the way"},
        {"the table a link to another file",
         [](const fs::path& r) {
             // create_symlink fails on a name that exists, so the table made by the loop has to go
             // first.
             fs::remove(r / "scores");
             fs::create_symlink(r / "mine.txt", r / "scores");
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "mine.txt") << "the player's own";
        std::ofstream(root / "scores") << "900 2026-12-30\n";
        c.prepare(root);
        FolderPlayerFiles files(root / "scores", {});
        ASSERT_TRUE(files.write(PlayerFile::Scores, "100 2026-12-31\n"));
        EXPECT_EQ(contentsOf(root / "mine.txt"), "the player's own");
        EXPECT_FALSE(fs::exists(root / "elsewhere.txt"));
        // symlink_status looks at the name itself; status would follow a link and report a regular
        // file even if the table still led to mine.txt.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "scores")));
        EXPECT_EQ(contentsOf(root / "scores"), "100 2026-12-31\n");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Where leftAlone is null, links and leftovers named scores.new or scores.new-* must be
        // gone after the write. In the folder case scores.new stays, with what is in it.
        const std::vector<std::string> expected =
            c.leftAlone ? std::vector<std::string>{"mine.txt", "scores", "scores.new"}
                        : std::vector<std::string>{"mine.txt", "scores"};
        EXPECT_EQ(names, expected);
        if (c.leftAlone) {
            EXPECT_TRUE(fs::exists(root / c.leftAlone));
        }
    }
}

TEST_F(PlayerFilesTest, ADamagedTableIsSetAsideNeverOverAnotherAndSaid) {
    fs::create_directories(root);
    const fs::path scores = root / "scores";
    // The name damaged-1 is taken, so the next table set aside must get number 2 and leave this
    // one as it is.
    std::ofstream(scores.string() + ".damaged-1") << "an older damaged table";
    // The first line is a good score, the second is cut short. One bad line condemns the whole
    // table: the 900 is not loaded but stays in the file set aside.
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
    // Had the 900 been taken over from the damaged table, it would be the best here instead of
    // 300.
    EXPECT_EQ(BestScores::parse(contentsOf(scores))->best(), 300);
}

TEST_F(PlayerFilesTest, SettingsLinesNotUnderstoodAreLoggedWithTheFile) {
    fs::create_directories(root);
    std::ofstream(root / "settings.ini") << "strike = K\nloudness = 11\n";
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
    loadPlayerRecords(test.game);
    // The bad second line does not cost the good first one: K is still bound to Strike.
    EXPECT_EQ(test.game.records->settings.keys.keysOf(KeyAction::Strike), std::vector<std::uint8_t>{'K'});
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    EXPECT_NE(log.find("settings.ini: Settings line 2: unknown key \"loudness\"; ignored."),
              std::string::npos)
        << log;
}

// Files far larger than a table or a settings file (sparse ones cost no disk) are set aside unread, and a
// FIFO in place of the settings never blocks start-up: each is said once and the game starts on defaults.
TEST_F(PlayerFilesTest, HugeAndSpecialFilesAreSetAsideUnread) {
    fs::create_directories(root);
    const fs::path scores = root / "scores";
    const fs::path settings = root / "settings.ini";
    {
        std::ofstream(scores) << "900 2026-12-30\n";
        // resize_file lengthens the file with zeros: 1 << 30 is 1 GiB against a limit of 64 KiB,
        // and 100 << 20 below is 100 MiB against 1,024 KiB. The valid first line would put a score
        // of 900 in the table if just the start were read.
        fs::resize_file(scores, std::uintmax_t{1} << 30);
        std::ofstream(settings) << "sound_volume = 10\n";
        fs::resize_file(settings, std::uintmax_t{100} << 20);
    }
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(scores, settings);
    loadPlayerRecords(test.game);
    EXPECT_TRUE(test.game.records->bestScores.entries().empty());
    EXPECT_EQ(test.game.records->settings, Settings());
    EXPECT_EQ(fs::file_size(root / "scores.damaged-1"), std::uintmax_t{1} << 30);
    EXPECT_EQ(fs::file_size(root / "settings.ini.damaged-1"), std::uintmax_t{100} << 20);
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    EXPECT_NE(log.find(scores.string() + " is larger than 64 KiB; kept as " + scores.string() + ".damaged-1"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(settings.string() + " is larger than 1024 KiB; kept as"), std::string::npos) << log;
    EXPECT_LT(log.size(), 2000u);

    // The name is free again, as the first load moved the big file away. Opening a FIFO to read
    // waits until someone opens it to write, which nobody does here, so a plain open would hang
    // the test.
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    TestGame second(false);
    second.game.playerFiles = std::make_unique<FolderPlayerFiles>(scores, settings);
    loadPlayerRecords(second.game);
    // damaged-1 still holds the 100 MiB file, so the FIFO gets number 2, moved as it is.
    EXPECT_TRUE(fs::is_fifo(root / "settings.ini.damaged-2"));
    const std::string secondLog = contentsOf(fs::path(second.game.logFileName));
    EXPECT_NE(secondLog.find(settings.string() + " cannot be read; kept as"), std::string::npos) << secondLog;
}

// A settings file the player's account may not read (mode 000) is set aside as a damaged one is, never
// overwritten with the defaults; checked as a player's account reads it, root included.
TEST_F(PlayerFilesTest, ASettingsFileThatMayNotBeReadIsSetAside) {
    fs::create_directories(root);
    const fs::path settings = root / "settings.ini";
    std::ofstream(settings) << "sound_volume = 10\n";
    fs::permissions(settings, fs::perms::none);
    // The whole start-up runs inside the lambda, because access rights count when the file is
    // opened. It returns one bool instead of using EXPECT, for checkWithoutRootsFileAccess to
    // judge.
    const auto setAside = [&] {
        TestGame test(false);
        test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", settings);
        loadPlayerRecords(test.game);
        const std::string log = contentsOf(fs::path(test.game.logFileName));
        return test.game.records->settings == Settings() && fs::exists(root / "settings.ini.damaged-1") &&
               !fs::exists(settings) &&
               log.find(settings.string() + " cannot be read; kept as") != std::string::npos;
    };
    EXPECT_EQ(checkWithoutRootsFileAccess(setAside), ChildCheck::Held);
    // Renaming keeps the mode, so the file set aside still has mode 000 and needs read permission
    // back before contentsOf can open it.
    fs::permissions(root / "settings.ini.damaged-1", fs::perms::owner_read);
    EXPECT_EQ(contentsOf(root / "settings.ini.damaged-1"), "sound_volume = 10\n")
        << "the player's file is kept";
}

// A file of many bad lines says the first ones, then how many more there were.
TEST_F(PlayerFilesTest, ManyBadSettingsLinesAreCountedNotEachLogged) {
    fs::create_directories(root);
    {
        std::ofstream file(root / "settings.ini");
        for (int i = 0; i < 1000; ++i) file << "x\n";
        file << "sound_volume = 10\n";
    }
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
    loadPlayerRecords(test.game);
    // The good line comes after 1,000 bad ones and still counts: the limit is on messages (20 in
    // full, 980 only counted), not on lines read.
    EXPECT_EQ(test.game.records->settings.soundVolume, 10);
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    std::size_t said = 0;
    for (std::size_t at = log.find("is not \"key = value\""); at != std::string::npos;
         at = log.find("is not \"key = value\"", at + 1))
        ++said;
    EXPECT_EQ(said, 20u);
    EXPECT_NE(log.find("settings.ini: and 980 more lines not understood."), std::string::npos) << log;
}

// The first save from Options writes the changed setting into the player's file and leaves the rest.
TEST_F(PlayerFilesTest, ASaveKeepsThePlayersLines) {
    fs::create_directories(root);
    // A comment, a setting, an unknown key and a line with no key: each must survive the save.
    // music_volume is absent, so the changed value has no line to replace and goes at the end.
    const std::string file = "# mine\nsound_volume = 30\ncolour = blue\njust words\n";
    std::ofstream(root / "settings.ini") << file;
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
    loadPlayerRecords(test.game);
    test.game.records->settings.musicVolume = 40;
    saveSettings(test.game);
    EXPECT_EQ(contentsOf(root / "settings.ini"), file + "music_volume = 40\n");
}

// Two games on one home, each started before the other ended. A pipe starts them at once.
struct TwoGamesAtOnce : PlayerFilesTest {
    // Runs `play` in a child process, a game of its own on the same files, once `go` is closed.
    pid_t startGame(const int go[2], const std::function<void(TestGame&)>& play) {
        const pid_t child = ::fork();
        // The parent returns to race; only the child goes on. It closes its copy of the write end
        // first, since read reports the end of the pipe only when every copy is closed.
        if (child != 0) return child;
        ::close(go[1]);
        TestGame test(false);
        test.game.playerFiles = std::make_unique<FolderPlayerFiles>(root / "scores", root / "settings.ini");
        // Loading comes before the wait, so that both games hold the state from before either
        // save.
        loadPlayerRecords(test.game);
        char byte = 0;
        // Nothing is written to the pipe. read blocks while the write end is open and returns 0
        // once it is closed, which ends the loop; an interrupted read returns -1 and is tried
        // again.
        while (::read(go[0], &byte, 1) < 0) {
        }
        // The child then leaves through _exit, so it neither returns into gtest nor runs TearDown,
        // which would delete the files under the other game.
        play(test);
        ::_exit(0);
    }
    void race(const std::function<void(TestGame&)>& first, const std::function<void(TestGame&)>& second) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        // Both children are started before the parent closes its write end, so that one close
        // releases them together.
        const pid_t games[] = {startGame(go, first), startGame(go, second)};
        ::close(go[0]);
        ::usleep(20000);  // both have read their files
        ::close(go[1]);
        // Both games have ended before the caller reads the files. One that ended by a signal or
        // with another code fails the round.
        for (pid_t game : games) {
            int status = 0;
            ASSERT_EQ(::waitpid(game, &status, 0), game);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
};

TEST_F(TwoGamesAtOnce, BothScoresAndBothSettingsAreKept) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "scores") << "100 2026-12-30\n";
        std::ofstream(root / "settings.ini") << "# mine\nsound_volume = 50\n";
        race(
            [](TestGame& test) {
                // Both games loaded a table holding just 100. If each wrote out its own copy, the
                // later save would leave 1700 and 100, or 1600 and 100; to end with all three, a
                // save has to take in what the file holds by then.
                recordFinishedGame(test.game, 1600);
                // The games change different settings, so a save must write just its own change;
                // otherwise the later one would put back the old value of the other.
                test.game.records->settings.soundVolume = 10;
                saveSettings(test.game);
            },
            [](TestGame& test) {
                recordFinishedGame(test.game, 1700);
                test.game.records->settings.musicVolume = 20;
                saveSettings(test.game);
            });
        const auto table = BestScores::parse(contentsOf(root / "scores"));
        ASSERT_TRUE(table);
        std::vector<std::int32_t> kept;
        for (const ScoreEntry& entry : table->entries()) kept.push_back(entry.score);
        EXPECT_EQ(kept, (std::vector<std::int32_t>{1700, 1600, 100}));
        std::vector<std::wstring> problems;
        const Settings settings = parseSettings(contentsOf(root / "settings.ini"), problems);
        EXPECT_EQ(settings.soundVolume, 10);
        EXPECT_EQ(settings.musicVolume, 20);
        // rfind from position 0 can match only at the start, so the player's comment must still be
        // the first line.
        EXPECT_EQ(contentsOf(root / "settings.ini").rfind("# mine\n", 0), 0u);
    }
}

// Saves one after the other as fast as they go: every one of both games' scores is kept.
TEST_F(TwoGamesAtOnce, RacingSavesLoseNoScore) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(root);
        fs::create_directories(root);
        // Gives 1001 to 1005 and 2001 to 2005, ten different scores. The inner lambda captures
        // first by value, since it is called after fiveGames has returned.
        const auto fiveGames = [](std::int32_t first) {
            return [first](TestGame& test) {
                for (std::int32_t score = first; score < first + 5; ++score)
                    recordFinishedGame(test.game, score);
            };
        };
        race(fiveGames(1001), fiveGames(2001));
        const auto table = BestScores::parse(contentsOf(root / "scores"));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->entries().size(), 10u);
        // No settings are saved here, so the table is the one file expected; a temporary file left
        // by either game would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1) << "nothing left";
    }
}

// Without a home there is no place for either file: the log says so once each, and the game goes on.
TEST_F(PlayerFilesTest, FilesWithNoPlaceAreSaidLostOnce) {
    TestGame test(false);
    test.game.playerFiles = std::make_unique<FolderPlayerFiles>(fs::path(), fs::path());
    loadPlayerRecords(test.game);
    recordFinishedGame(test.game, 300);
    saveSettings(test.game);
    EXPECT_EQ(test.game.records->bestScores.best(), 300);
    const std::string log = contentsOf(fs::path(test.game.logFileName));
    for (const char* said : {"The best scores are not kept: there is no home folder for them.",
                             "The settings are not kept: there is no home folder for them."}) {
        // The second search starts one character after the first hit, so a repeat anywhere later
        // in the log is found.
        const std::size_t first = log.find(said);
        EXPECT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(said, first + 1), std::string::npos) << "said once: " << log;
    }
}

TEST(PlayerFolders, XdgFoldersOrTheirDefaultsUnderHome) {
    const struct {
        const char* variable;
        fs::path (*folder)();
        const char* underHome;
    } cases[] = {{"XDG_DATA_HOME", userDataFolder, ".local/share/kivarro"},
                 {"XDG_CONFIG_HOME", userConfigFolder, ".config/kivarro"}};
    const char* home = std::getenv("HOME");
    // Copied, because setenv may change or free the text that getenv points to.
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/player", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        // The pointer also tells unset from empty, which the saved text cannot; the two are put
        // back differently below.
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
