/*
 * Checks how design files are read into a flat list of integers, and how a file that gives no
 * values is explained. The tests write small files into a DesignFolder and read them back, through
 * readCsvFile where only the values matter and through readDesignFile where the reason matters
 * too. Bad cells turn into numbers and do not stop the reading, whereas a file that cannot be used
 * gives an empty list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "support/LevelFixture.h"
#include "support/WithoutRootsFileAccess.h"
#include "world/DesignFile.h"

// Line ends separate cells but leave no trace in the result, so the first two cases give the same
// list. Each comma closes a cell, even an empty one, and what follows the last comma counts only
// if it is not empty: "1,2," gives two values and "," gives one. A cell is read as optional
// blanks, a sign and digits up to the first other character, so "12abc" is 12 and "x9" is 0.
TEST(CsvReader, ReadsEveryCellAsTheDesignFilesNeed) {
    struct Case {
        const char* name;
        // Ends at the first NUL, so text with embedded NULs cannot be a case here.
        const char* text;
        std::vector<std::int32_t> values;
    };
    // The literals with a byte-order mark are split in two because a hex escape takes in every hex
    // digit after it, and the digits of the first number would become part of the last byte.
    const Case cases[] = {
        {"two lines", "1024,768\n3,2\n", {1024, 768, 3, 2}},
        {"the same values on one line", "1024,768,3,2\n", {1024, 768, 3, 2}},
        {"no final newline", "1,2\n3", {1, 2, 3}},
        {"CR LF with an empty line", "1,2,\r\n\r\n3\r\n", {1, 2, 3}},
        {"CR alone ends a line, as old Mac editors save", "1,2\r3,4\r", {1, 2, 3, 4}},
        {"CR, LF and CR LF mixed", "1\r\n2\r3\n\r4", {1, 2, 3, 4}},
        {"empty lines add nothing", "\n\n5\n\n", {5}},
        {"a line of one space is one cell", " \n", {0}},
        {"an empty cell between commas", "1,,2\n", {1, 0, 2}},
        {"an empty cell at the start of a line", ",4\n", {0, 4}},
        {"a trailing comma adds no cell", "1,2,\n", {1, 2}},
        {"a lone comma is one empty cell", ",\n", {0}},
        {"letters before digits read 0, a sign is kept", "7,,x9,-3\n", {7, 0, 0, -3}},
        {"leading blanks and trailing characters", " 5,5 ,\t+6,12abc\n", {5, 5, 6, 12}},
        {"a sign without digits", "-,+\n", {0, 0}},
        {"values beyond int clamp",
         "2147483647,2147483648,-2147483648,-2147483649,99999999999999999999\n",
         {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX}},
        {"an empty file", "", {}},
        {"a byte-order mark, as Notepad saves",
         "\xEF\xBB\xBF"
         "1024,768\r\n",
         {1024, 768}},
        {"a byte-order mark is skipped at the start only",
         "1\n\xEF\xBB\xBF"
         "2\n",
         {1, 0}},
        {"a file of a byte-order mark alone", "\xEF\xBB\xBF", {}},
    };
    DesignFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so nothing of the case before may remain in it.
        EXPECT_EQ(readCsvFile(folder.write("cells.csv", c.text)), c.values);
    }
}

TEST(CsvReader, AMissingFileReadsAsAnEmptyList) {
    DesignFolder folder;
    EXPECT_TRUE(readCsvFile(folder.pathOf("no-such-file.csv")).empty());
    EXPECT_TRUE(readCsvFile(L"").empty());
}

TEST(CsvReader, AFolderReadsAsAnEmptyList) {
    DesignFolder folder;
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open does not prove that there is a file.
    std::filesystem::create_directory(folder.pathOf("folder.csv"));
    EXPECT_TRUE(readCsvFile(folder.pathOf("folder.csv")).empty());
}

// Why a file gave no values is told apart; a FIFO or a device is never opened, so neither blocks nor
// fills the memory.
TEST(CsvReader, SaysWhyAFileGaveNoValues) {
    namespace fs = std::filesystem;
    DesignFolder folder;
    fs::create_directory(folder.pathOf("folder.csv"));
    ASSERT_EQ(mkfifo(fs::path(folder.pathOf("fifo.csv")).c_str(), 0600), 0);
    folder.write("empty.csv", "");
    // The length is given because the text holds NULs: 2 bytes of mark and three characters of 2
    // bytes make 8. The literal is split before the 2, since "\02" would be read as one octal
    // escape.
    folder.write("utf16.csv", std::string("\xFF\xFE"
                                          "1\0,\0"
                                          "2\0",
                                          8));
    folder.write("utf16-without-mark.csv", std::string("1\0,\0"
                                                       "2\0",
                                                       6));
    // Sparse: no room taken on the disk.
    folder.write("huge.csv", "1,2,3\n");
    // One byte over the limit. The file still begins with valid cells, so its size is the only
    // reason to refuse it.
    fs::resize_file(folder.pathOf("huge.csv"), maxDesignFileBytes + 1);
    struct Case {
        std::wstring path;
        DesignFileProblem problem;
        const wchar_t* words;
    };
    // An empty path counts as a missing file. /dev/zero never ends, so a reader that opened it and
    // read to the end would not return.
    const Case cases[] = {
        {folder.pathOf("no-such-file.csv"), DesignFileProblem::Missing, L"is missing"},
        {L"", DesignFileProblem::Missing, L"is missing"},
        {folder.pathOf("folder.csv"), DesignFileProblem::Folder, L"is a folder"},
        {folder.pathOf("fifo.csv"), DesignFileProblem::NotRegular, L"not a regular file"},
        {L"/dev/zero", DesignFileProblem::NotRegular, L"not a regular file"},
        {folder.pathOf("empty.csv"), DesignFileProblem::Empty, L"holds no values"},
        {folder.pathOf("utf16.csv"), DesignFileProblem::NotText, L"is not UTF-8 text"},
        {folder.pathOf("utf16-without-mark.csv"), DesignFileProblem::NotText, L"is not UTF-8 text"},
        {folder.pathOf("huge.csv"), DesignFileProblem::TooLarge, L"is larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        const DesignFile design = readDesignFile(c.path);
        EXPECT_TRUE(design.values.empty());
        EXPECT_EQ(design.problem, c.problem);
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(describeProblem(design.problem).find(c.words), std::wstring::npos);
    }
    // The counterpart to the cases above: a file that gives values reports no problem.
    EXPECT_EQ(readDesignFile(folder.write("fine.csv", "1,2\n")).problem, DesignFileProblem::None);
}

TEST(CsvReader, AFileThatMayNotBeReadSaysSo) {
    DesignFolder folder;
    const std::wstring path = folder.write("locked.csv", "1,2\n");
    // Root is not held back by permission bits, so a direct read in a test run as root would
    // succeed and prove nothing.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // As a player's account would read it, even where the tests run as root.
    EXPECT_EQ(checkWithoutRootsFileAccess(
                  [&] { return readDesignFile(path).problem == DesignFileProblem::PermissionDenied; }),
              ChildCheck::Held);
    EXPECT_NE(describeProblem(DesignFileProblem::PermissionDenied).find(L"permission denied"),
              std::wstring::npos);
}
