/*
 * Checks the debug log by writing through it and reading the raw bytes back from disk. The tests
 * cover what is written and when, the emptying of an old log, paths that cannot be opened, and the
 * encoding. Each test works in a temporary folder of its own, removed afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/DebugLog.h"
#include "core/Game.h"

namespace {
namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    // Binary mode keeps CR LF as it stands on disk. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The log is a text file of the host: CR LF line ends on Windows.
#ifdef _WIN32
constexpr const char* hostLineEnd = "\r\n";
#else
constexpr const char* hostLineEnd = "\n";
#endif

// On Windows "a\nb" becomes "a\r\nb"; elsewhere the text is unchanged.
std::string hostLines(const std::string& text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') {
            lines += hostLineEnd;
        } else {
            lines += c;
        }
    }
    return lines;
}

struct DebugLogTest : ::testing::Test {
    void SetUp() override {
        // The process id and test name keep parallel runs apart; a leftover folder of the same
        // name is cleared first.
        folder =
            fs::temp_directory_path() / ("kivarro-log-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "DebugOutput.txt").wstring();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::wstring path;
};
}  // namespace

TEST_F(DebugLogTest, WritesExactlyTheMessagesAndFlushesEachAtOnce) {
    DebugLog log(path);
    log.write(L"SUCCEEDED");
    log.write(L"\nD3DXCreateSprite(): ");
    log.write(L"SUCCEEDED");
    // Read while the log is still open: nothing waits in a buffer.
    EXPECT_EQ(readFile(path), hostLines("SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED"));
}

TEST_F(DebugLogTest, AnOldLogIsEmptiedAtStart) {
    { std::ofstream(fs::path(path)) << "an earlier run's lines\n"; }
    // The braces above close the stream, so the old text is on disk before the log opens the file.
    DebugLog log(path);
    EXPECT_EQ(readFile(path), "");
}

TEST_F(DebugLogTest, AnUnwritableLogDropsWritesQuietly) {
    const std::wstring unreachable = (folder / "no-such-folder" / "DebugOutput.txt").wstring();
    DebugLog log(unreachable);
    EXPECT_FALSE(log.isOpen());
    log.write(L"FAILED");
    EXPECT_FALSE(fs::exists(unreachable));
}

TEST_F(DebugLogTest, TheGameOpensItsLogInTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    // Must come before the Game is built, since it opens its log by a relative name.
    fs::current_path(folder);
    {
        Game game;
        EXPECT_EQ(game.logFileName, L"DebugOutput.txt");
        // Equal addresses mean that the log refers to the game's own string and keeps no copy.
        EXPECT_EQ(&game.debugLog->fileName, &game.logFileName);
        game.writeToLog(L"\ngraphicsDevice->Clear(): FAILED");
    }
    fs::current_path(previous);
    EXPECT_EQ(readFile(folder / "DebugOutput.txt"), hostLines("\ngraphicsDevice->Clear(): FAILED"));
}

TEST_F(DebugLogTest, TextBeyondAsciiIsWrittenInUtf8) {
    DebugLog log(path);
    log.write(L"The picture \"textures/caf\u00e9/\u96ea.bmp\" cannot be read");
    // U+00E9 takes two bytes in UTF-8 and U+96EA takes three.
    EXPECT_EQ(readFile(path), "The picture \"textures/caf\xC3\xA9/\xE9\x9B\xAA.bmp\" cannot be read");
}

#ifndef _WIN32
// Another user's link in the log's place would have the game empty and fill the file it points at.
TEST_F(DebugLogTest, ALinkInTheLogsPlaceIsNotFollowed) {
    const fs::path target = folder / "someone-elses-file.txt";
    { std::ofstream(target) << "precious\n"; }
    fs::create_symlink(target, fs::path(path));
    DebugLog log(path);
    EXPECT_FALSE(log.isOpen());
    log.write(L"SUCCEEDED");
    // Unchanged text shows that neither opening the log nor writing to it reached the target.
    EXPECT_EQ(readFile(target), "precious\n");
}
#endif
