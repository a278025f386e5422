/*
 * Runs parseCommandLine over a table of argument lists, comparing three flags and whether an error
 * came back, then checks the wording of the error line, the usage and the version. The table sets
 * accepted spellings beside near misses that must be refused.
 */
#include <KivarroVersion.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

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
    // Only the presence of an error is compared; its text is printed when the check fails.
    EXPECT_EQ(!read.error.empty(), c.fails) << read.error;
}

// Options read before an unknown one keep their effect: --fullscreen then --bogus expects
// fullScreen true and an error as well.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(Case{{}, false, false, false, false}, Case{{L"--help"}, true, false, false, false},
                      Case{{L"--version"}, false, true, false, false},
                      Case{{L"--fullscreen"}, false, false, true, false},
                      Case{{L"--fullscreen", L"--help"}, true, false, true, false},
                      Case{{L"--full"}, false, false, false, true},  // no abbreviations
                      Case{{L"-h"}, true, false, false, false},
                      Case{{L"-h", L"--fullscreen"}, true, false, true, false},
                      Case{{L"-v"}, false, false, false, true}, Case{{L"-help"}, false, false, false, true},
                      Case{{L"level.csv"}, false, false, false, true},  // no file arguments
                      Case{{L"--fullscreen", L"--bogus"}, false, false, true, true},
                      Case{{L"--help="}, false, false, false, true}));

TEST(CommandLineText, TheUnknownOptionIsNamedAndTheUsageSaysTheKeysAndTheLog) {
    const std::wstring line = commandLineErrorLine(parseCommandLine({L"--bogus"}).error);
    EXPECT_NE(line.find(L"--bogus"), std::wstring::npos) << line;
    EXPECT_NE(line.find(L"--help"), std::wstring::npos) << line;
    // The first newline must be the last character, so there is exactly one. An empty line would
    // pass here, as size() - 1 wraps round to npos, but it fails the two searches above.
    EXPECT_EQ(line.find(L'\n'), line.size() - 1) << "one line";
    const std::wstring usage = usageText(L"/some/where/DebugOutput.txt");
    // Every option and every key the game reads, the menus' and the pad's too.
    for (const wchar_t* part : {L"-h, --help",    L"--version", L"--fullscreen",
                                L"--record FILE", L"Escape",    L"F11",
                                L"Alt+Enter",     L"Space",     L"Return",
                                L"Tab",           L"Shift+Tab", L"Up, Down",
                                L"Home, End",     L"Shift+C",   L"  M  ",
                                L"Gamepad",       L"J",         L"d-pad",
                                L"stick",         L"Start",     L"/some/where/DebugOutput.txt"}) {
        EXPECT_NE(usage.find(part), std::wstring::npos) << part;
    }
    // The number comes from the macro, so a new version needs no edit here.
    EXPECT_EQ(versionText(), std::wstring(L"Kivarro ") + KIVARRO_VERSION_W);
}

}  // namespace
