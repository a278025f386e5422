/*
 * Feeds argument lists to parseCommandLine and compares the flags and error text it returns, then
 * checks the usage, error and version texts. Arguments are read from left to right without the
 * program name in front, and what was read before an unknown option stays set.
 */
#include <KivarroVersion.h>
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

namespace {

// The fields are checked independently, since a failed parse can still have flags set. Here fails
// means only that the error text is not empty.
struct Case {
    std::vector<std::wstring> arguments;
    bool help, version, fullScreen;
    bool fails;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ReadsEachOptionWholeAndStopsAtTheFirstUnknownOne) {
    const Case& c = GetParam();
    const CommandLine read = parseCommandLine(c.arguments);
    EXPECT_EQ(read.showHelp, c.help);
    EXPECT_EQ(read.showVersion, c.version);
    EXPECT_EQ(read.fullScreen, c.fullScreen);
    EXPECT_EQ(!read.error.empty(), c.fails) << read.error;
}

// An empty list is valid and leaves every flag off. In the case of --fullscreen followed by
// --bogus, full screen stays true although the parse fails, so callers must look at the error
// before acting on the flags. The trailing equals sign makes --help= a different, unknown word.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(Case{{}, false, false, false, false}, Case{{L"--help"}, true, false, false, false},
                      Case{{L"--version"}, false, true, false, false},
                      Case{{L"--fullscreen"}, false, false, true, false},
                      Case{{L"--fullscreen", L"--help"}, true, false, true, false},
                      Case{{L"--full"}, false, false, false, true},  // no abbreviations
                      Case{{L"-h"}, false, false, false, true},
                      Case{{L"level.csv"}, false, false, false, true},  // no file arguments
                      Case{{L"--fullscreen", L"--bogus"}, false, false, true, true},
                      Case{{L"--help="}, false, false, false, true}));

TEST(CommandLineText, TheUnknownOptionIsNamedAndTheUsageSaysTheKeysAndTheLog) {
    EXPECT_NE(parseCommandLine({L"--bogus"}).error.find(L"--bogus"), std::wstring::npos);
    const std::wstring usage = usageText(L"/some/where/DebugOutput.txt");
    for (const wchar_t* part : {L"--help", L"--version", L"--fullscreen", L"Escape", L"F11", L"Space",
                                L"/some/where/DebugOutput.txt"}) {
        EXPECT_NE(usage.find(part), std::wstring::npos) << part;
    }
    // The expected text is built from the generated header's macro, so a new version number needs
    // no change here.
    EXPECT_EQ(versionText(), std::wstring(L"Kivarro ") + KIVARRO_VERSION_W);
}

}  // namespace
