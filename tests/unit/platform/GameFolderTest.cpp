/*
 * Tests where the game looks for its data and where it may write its log. Each test gets a
 * temporary tree with a work folder and a bin folder, and passes these paths in place of the real
 * working folder and executable. chooseLogFile prefers the game folder, falls back to the state
 * folder, and returns an empty path when neither will do. Tests that change the environment put it
 * back through SavedVariable.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/GameFolder.h"

namespace {
namespace fs = std::filesystem;

struct GameFolderTest : ::testing::Test {
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("kivarro-folder-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(root);
        fs::create_directories(root / "work");
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    // A folder counts as the game's when it contains a folder named textures.
    void makeGameFolder(const fs::path& folder) { fs::create_directories(folder / "textures"); }
    std::optional<fs::path> found() {
        // The executable need not exist; only its path is used to work out the candidates.
        return findGameFolder(gameFolderCandidates(root / "work", root / "bin" / "kivarro"));
    }

    fs::path root;
};

TEST_F(GameFolderTest, TheWorkingFolderThenTheExecutablesThenTheInstalledDataFolder) {
    EXPECT_EQ(found(), std::nullopt);
    // The folders are made from the lowest rank to the highest, so each new one must take over
    // from those already there.
    makeGameFolder(root / "share" / "kivarro");
    EXPECT_EQ(found(), root / "share" / "kivarro");
    makeGameFolder(root / "bin");
    EXPECT_EQ(found(), root / "bin");
    makeGameFolder(root / "work");
    EXPECT_EQ(found(), root / "work");
}

TEST_F(GameFolderTest, AFileNamedTexturesIsNoGameFolder) {
    std::ofstream(root / "work" / "textures") << "not a folder";
    makeGameFolder(root / "bin");
    EXPECT_EQ(found(), root / "bin");
}

TEST_F(GameFolderTest, WithoutAnExecutablePathOnlyTheWorkingFolderIsSearched) {
    EXPECT_EQ(gameFolderCandidates(root / "work", fs::path()), std::vector<fs::path>{root / "work"});
}

TEST_F(GameFolderTest, TheRunningExecutableIsFound) {
    const fs::path executable = executablePath();
    EXPECT_TRUE(executable.is_absolute()) << executable;
    EXPECT_TRUE(fs::is_regular_file(executable)) << executable;
}

TEST_F(GameFolderTest, TheLogStaysInAWritableGameFolderAndLeavesNoFileThere) {
    const fs::path state = root / "state" / "kivarro";
    EXPECT_EQ(chooseLogFile(root / "work", state), root / "work" / "DebugOutput.txt");
    // Finding out whether the folder can be written must not leave an empty log behind, nor create
    // the state folder when it is not needed.
    EXPECT_FALSE(fs::exists(root / "work" / "DebugOutput.txt"));
    EXPECT_FALSE(fs::exists(state));

    std::ofstream(root / "work" / "DebugOutput.txt") << "last run";
    EXPECT_EQ(chooseLogFile(root / "work", state), root / "work" / "DebugOutput.txt");
    std::ifstream old(root / "work" / "DebugOutput.txt");
    std::string kept;
    std::getline(old, kept);
    // An existing log must come through the check with its contents; opening it for truncation
    // would lose them.
    EXPECT_EQ(kept, "last run");
}

TEST_F(GameFolderTest, AGameFolderThatCannotBeWrittenSendsTheLogToTheStateFolder) {
    // Root may write anywhere; a folder in the log's place cannot be opened by anyone.
    fs::create_directories(root / "work" / "DebugOutput.txt");
    const fs::path state = root / "state" / "kivarro";
    EXPECT_EQ(chooseLogFile(root / "work", state), state / "DebugOutput.txt");
    // The test never made this folder, so chooseLogFile creates it, parents included, when it
    // falls back to it.
    EXPECT_TRUE(fs::is_directory(state));
    // A missing game folder is not writable either.
    EXPECT_EQ(chooseLogFile(root / "gone", state), state / "DebugOutput.txt");
}

// Remembers an environment variable and restores it at the end of the scope, even when an
// assertion leaves the test early. The optional tells an unset variable from an empty one, and the
// value is copied because a later setenv may invalidate the pointer from getenv.
struct SavedVariable {
    const char* name;
    std::optional<std::string> value;
    explicit SavedVariable(const char* name) : name(name) {
        if (const char* now = std::getenv(name)) value = now;
    }
    ~SavedVariable() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
};

TEST_F(GameFolderTest, TheStateFolderFollowsXdgStateHomeWhenItIsAbsolute) {
    // Both are saved before the first change; otherwise a changed value would be restored and
    // reach later tests.
    const SavedVariable home("HOME"), stateHome("XDG_STATE_HOME");
    ::setenv("XDG_STATE_HOME", "/var/state-here", 1);
    EXPECT_EQ(userStateFolder(), fs::path("/var/state-here/kivarro"));
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_STATE_HOME is ignored, and the folder is built from HOME instead.
    EXPECT_EQ(userStateFolder(), fs::path("/home/player/.local/state/kivarro"));
}

// A place every user can prepare, such as /tmp, is no state folder: without a home there is none.
TEST_F(GameFolderTest, WithoutAHomeThereIsNoStateFolderAndNoLog) {
    const SavedVariable home("HOME"), stateHome("XDG_STATE_HOME");
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(userStateFolder(), fs::path());
    ::setenv("HOME", "", 1);
    // An empty or relative HOME counts as no home, as it would otherwise give a path that depends
    // on the working folder.
    EXPECT_EQ(userStateFolder(), fs::path());
    ::setenv("HOME", "relative", 1);
    EXPECT_EQ(userStateFolder(), fs::path());
    fs::create_directories(root / "work" / "DebugOutput.txt");  // the game folder cannot take the log
    EXPECT_EQ(chooseLogFile(root / "work", fs::path()), fs::path());
}

// A link in the log's place is not followed, not even to see whether the log could be written there.
TEST_F(GameFolderTest, ALinkInTheLogsPlaceSendsTheLogToTheStateFolder) {
    const fs::path target = root / "someone-elses-file.txt";
    std::ofstream(target) << "precious\n";
    fs::create_symlink(target, root / "work" / "DebugOutput.txt");
    const fs::path state = root / "state" / "kivarro";
    EXPECT_EQ(chooseLogFile(root / "work", state), state / "DebugOutput.txt");
    std::ifstream kept(target);
    std::string line;
    std::getline(kept, line);
    // The link's target keeps its text, so the check did not write through the link.
    EXPECT_EQ(line, "precious");
}

TEST_F(GameFolderTest, AFolderOfAnotherUserTakesNoLog) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    constexpr uid_t nobody = 65534;
    // Root can write to this folder whoever owns it, so a check of write access alone would accept
    // it. The refusal has to come from the owner.
    ASSERT_EQ(::chown((root / "work").c_str(), nobody, nobody), 0);
    const fs::path state = root / "state" / "kivarro";
    fs::create_directories(state);
    ASSERT_EQ(::chown(state.c_str(), nobody, nobody), 0);
    EXPECT_EQ(chooseLogFile(root / "work", state), fs::path());
    // Giving the state folder back to root, the user running the test, is enough to have it
    // accepted.
    ASSERT_EQ(::chown(state.c_str(), 0, 0), 0);
    EXPECT_EQ(chooseLogFile(root / "work", state), state / "DebugOutput.txt");
}

// The installed data folder takes no log, even from a player who owns it and may write it (root): the log
// goes to the state folder. A folder of one's own, beside the executable, still takes it.
TEST_F(GameFolderTest, TheInstalledDataFolderIsNeverWritten) {
    const fs::path data = root / "share" / "kivarro";
    makeGameFolder(data);
    makeGameFolder(root / "bin");
    const fs::path executable = root / "bin" / "kivarro";
    EXPECT_TRUE(isInstalledDataFolder(data, executable));
    EXPECT_TRUE(isInstalledDataFolder(root / "work" / ".." / "share" / "kivarro", executable))
        << "however reached";
    EXPECT_FALSE(isInstalledDataFolder(root / "bin", executable));
    // Without an executable path there is nothing to measure from, so no folder counts as
    // installed.
    EXPECT_FALSE(isInstalledDataFolder(data, fs::path()));

    const fs::path state = root / "state" / "kivarro";
    // The third argument rules out the game folder even though this user owns it and can write to
    // it.
    EXPECT_EQ(chooseLogFile(data, state, isInstalledDataFolder(data, executable)), state / "DebugOutput.txt");
    EXPECT_FALSE(fs::exists(data / "DebugOutput.txt"));
    EXPECT_EQ(chooseLogFile(root / "bin", state, isInstalledDataFolder(root / "bin", executable)),
              root / "bin" / "DebugOutput.txt");
}

}  // namespace
