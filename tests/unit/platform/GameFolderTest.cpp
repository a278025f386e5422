/*
 * Checks the search for the game's data folder and the choice of log file against a real folder
 * tree in the system's temporary folder. Each test gets its own tree, with work as the working
 * folder and bin as the executable's; a folder counts as the game folder when it contains a
 * textures folder. The log tests then look at both the returned path and what the choice left on
 * disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/GameFolder.h"

namespace {
namespace fs = std::filesystem;

struct GameFolderTest : ::testing::Test {
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("kivarro-folder-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run never reaches TearDown, so leftovers under the same name are cleared
        // first. A folder that does not exist is no error here.
        fs::remove_all(root);
        fs::create_directories(root / "work");
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    void makeGameFolder(const fs::path& folder) { fs::create_directories(folder / "textures"); }
    // Builds the candidates afresh on each call, so a test can add folders between calls. The
    // executable path is only a name; no such file is created.
    std::optional<fs::path> found() {
        return findGameFolder(gameFolderCandidates(root / "work", root / "bin" / "kivarro"));
    }

    fs::path root;
};

// The folders are made from the lowest priority to the highest, so each new one must win over
// those already there. Paths compare by their text, so the installed folder must come back as
// share/kivarro and not as bin/../share/kivarro.
TEST_F(GameFolderTest, TheWorkingFolderThenTheExecutablesThenTheInstalledDataFolder) {
    EXPECT_EQ(found(), std::nullopt);
    makeGameFolder(root / "share" / "kivarro");
    EXPECT_EQ(found(), root / "share" / "kivarro");
    makeGameFolder(root / "bin");
    EXPECT_EQ(found(), root / "bin");
    makeGameFolder(root / "work");
    EXPECT_EQ(found(), root / "work");
}

TEST_F(GameFolderTest, AFileNamedTexturesIsNoGameFolder) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // search runs.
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

// Choosing must leave no trace: no new log file, and no state folder when it is not needed. A log
// from the last run must keep its text, so testing for write access may not empty it.
TEST_F(GameFolderTest, TheLogStaysInAWritableGameFolderAndLeavesNoFileThere) {
    const fs::path state = root / "state" / "kivarro";
    EXPECT_EQ(chooseLogFile(root / "work", state), root / "work" / "DebugOutput.txt");
    EXPECT_FALSE(fs::exists(root / "work" / "DebugOutput.txt"));
    EXPECT_FALSE(fs::exists(state));

    std::ofstream(root / "work" / "DebugOutput.txt") << "last run";
    EXPECT_EQ(chooseLogFile(root / "work", state), root / "work" / "DebugOutput.txt");
    std::ifstream old(root / "work" / "DebugOutput.txt");
    std::string kept;
    std::getline(old, kept);
    EXPECT_EQ(kept, "last run");
}

TEST_F(GameFolderTest, AGameFolderThatCannotBeWrittenSendsTheLogToTheStateFolder) {
    // Root may write anywhere; a folder in the log's place cannot be opened by anyone.
    fs::create_directories(root / "work" / "DebugOutput.txt");
    const fs::path state = root / "state" / "kivarro";
    EXPECT_EQ(chooseLogFile(root / "work", state), state / "DebugOutput.txt");
    // Neither this folder nor its parent existed before, so chooseLogFile has to create both for
    // the log to be opened there later.
    EXPECT_TRUE(fs::is_directory(state));
    // A missing game folder is not writable either.
    EXPECT_EQ(chooseLogFile(root / "gone", state), state / "DebugOutput.txt");
}

TEST_F(GameFolderTest, TheStateFolderFollowsXdgStateHomeWhenItIsAbsolute) {
    // The environment belongs to the whole process, so the destructor puts the old values back
    // even when a check fails. A variable that was unset is removed again rather than left empty.
    struct SavedVariable {
        const char* name;
        std::optional<std::string> value;
        ~SavedVariable() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
    };
    // Copies the text, because the pointer from getenv may no longer hold the old value after
    // setenv.
    auto save = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const SavedVariable home{"HOME", save("HOME")}, stateHome{"XDG_STATE_HOME", save("XDG_STATE_HOME")};
    ::setenv("XDG_STATE_HOME", "/var/state-here", 1);
    EXPECT_EQ(userStateFolder(), fs::path("/var/state-here/kivarro"));
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_STATE_HOME is ignored, and the folder is built from HOME instead.
    EXPECT_EQ(userStateFolder(), fs::path("/home/player/.local/state/kivarro"));
}

}  // namespace
