// The table of best scores: its file, entering a finished game, and a damaged file never taken for a table.
#include <gtest/gtest.h>

#include "game/records/BestScores.h"

namespace {

BestScores tableOf(std::initializer_list<std::int32_t> scores) {
    BestScores table;
    for (std::int32_t score : scores) table.enter(score, "2026-12-30");
    return table;
}

TEST(BestScores, EntersInPlaceAndKeepsTen) {
    BestScores table = tableOf({500, 300, 900});
    EXPECT_EQ(table.best(), 900);
    // Equal to the second: the earlier keeps its place.
    EXPECT_EQ(table.enter(500, "2026-12-31"), 3);
    EXPECT_EQ(table.entries()[1].date, "2026-12-30");
    for (int i = 0; i < 6; ++i) table.enter(1000 + i, "2026-12-31");
    ASSERT_EQ(table.entries().size(), 10u);
    EXPECT_EQ(table.entries().back().score, 300);
    EXPECT_EQ(table.enter(200, "2026-12-31"), 0) << "below the ten";
    EXPECT_EQ(table.enter(300, "2026-12-31"), 0) << "equal to the tenth does not push it out";
    EXPECT_EQ(table.enter(0, "2026-12-31"), 0) << "a game without points";
    EXPECT_EQ(table.enter(2000, "2026-12-31"), 1);
    EXPECT_EQ(table.entries().size(), 10u);
}

TEST(BestScores, FileRoundTripsAndSortsWhatItReads) {
    const BestScores table = tableOf({100, 2147483600, 700});
    const auto read = BestScores::parse(table.format());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries(), table.entries());

    const auto unsorted = BestScores::parse("# a comment\r\n\r\n200 2026-01-02\r\n900 2026-01-01\r\n");
    ASSERT_TRUE(unsorted);
    EXPECT_EQ(unsorted->best(), 900);
    ASSERT_TRUE(BestScores::parse(""));
    EXPECT_TRUE(BestScores::parse("")->entries().empty());
}

TEST(BestScores, DamagedFilesAreRefusedWhole) {
    const char* damaged[] = {
        "100 2026-12-30\n\x01\x02garbage",  // a torn write
        "100\n",                            // no date
        "-100 2026-12-30\n",                // no game scores less than nothing
        "0 2026-12-30\n",
        "99999999999 2026-12-30\n",  // beyond the range of a score
        "100 2026-12-3x\n",
        "100 2026-12-30 extra\n",
        "1 2026-01-01\n2 2026-01-01\n3 2026-01-01\n4 2026-01-01\n5 2026-01-01\n6 2026-01-01\n"
        "7 2026-01-01\n8 2026-01-01\n9 2026-01-01\n10 2026-01-01\n11 2026-01-01\n",  // eleven
    };
    for (const char* text : damaged) EXPECT_FALSE(BestScores::parse(text)) << text;
}

// What an editor leaves in a table the player touched up: a byte-order mark, blanks around a line, tabs.
TEST(BestScores, TablesAnEditorSavedAreRead) {
    const char* edited[] = {
        "\xEF\xBB\xBF"
        "900 2026-01-01\n200 2026-01-02\n",
        "900 2026-01-01 \n200 2026-01-02\t\n",
        "900\t2026-01-01\n200  2026-01-02\n",
        "  900 2026-01-01\r\n\t200 2026-01-02 \r\n",
    };
    for (const char* text : edited) {
        SCOPED_TRACE(text);
        const auto table = BestScores::parse(text);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->entries(), (std::vector<ScoreEntry>{{900, "2026-01-01"}, {200, "2026-01-02"}}));
    }
    EXPECT_FALSE(
        BestScores::parse("900 2026-01-01\n\xEF\xBB\xBF"
                          "200 2026-01-02\n"))
        << "a mark inside";
}

TEST(BestScores, DatesAreDaysInUtc) {
    EXPECT_EQ(dateOf(0), "1970-01-01");
    EXPECT_EQ(dateOf(1798761599), "2026-12-31");  // 23:59:59 of the last day of 2026
}

}  // namespace
