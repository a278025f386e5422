// A row of window pixels gathered through a scale's column table, eight at a time where the processor can:
// every pixel the one the table names, for rows that start and end anywhere in the table, from a picture row
// that ends just past the last pixel the table names, and nothing written past the row.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drawing/column_gather.h"
#include "drawing/nearest_scale.h"

namespace {

using compat::detail::gatherColumns;
using compat::detail::gatherWindows;
using compat::detail::NearestScale;

std::vector<int> columnsOf(int from, int to) {
    const NearestScale scale(from, 1, SDL_Rect{0, 0, to, 1});
    return std::vector<int>(scale.columnTable(), scale.columnTable() + to);
}

bool shufflesOnThisProcessor() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

struct Columns {
    int from, to;
    bool shuffled;  // on a processor with AVX2
};

const Columns scalings[] = {
    {1024, 746, true},   // the window test's window
    {1024, 1024, true},  // unscaled
    {320, 1000, true},   // larger
    {1000, 437, true},   // four columns in a row span seven pixels at most
    {1024, 300, false},  // they span more than eight
    {7, 13, true},       // odd sizes
    {5, 3, false},       // fewer than eight columns
};

TEST(ColumnGather, TakesEveryPixelFromTheColumnItsTableNames) {
    for (const Columns& s : scalings) {
        SCOPED_TRACE(::testing::Message() << s.from << " onto " << s.to);
        const std::vector<int> columns = columnsOf(s.from, s.to);
        const std::vector<std::uint64_t> windows = gatherWindows(columns);
        EXPECT_EQ(!windows.empty(), s.shuffled && shufflesOnThisProcessor());
        for (int first = 0; first < s.to; first += 1 + first / 3) {
            for (int count = 0; first + count <= s.to; count += 1 + count / 5) {
                const int last = first + count - 1;
                // The picture row ends just past the last pixel this row takes: a read past it is one past
                // the vector's end.
                const int readable = count > 0 ? columns[static_cast<std::size_t>(last)] + 1 : 0;
                std::vector<std::uint32_t> picture(static_cast<std::size_t>(readable));
                for (int x = 0; x < readable; ++x)
                    picture[static_cast<std::size_t>(x)] = 0xA5000000u ^ x * 2654435761u;
                std::vector<std::uint32_t> row(static_cast<std::size_t>(count) + 9, 0x12345678u);
                gatherColumns(row.data(), picture.data(), readable, columns.data() + first,
                              windows.empty() ? nullptr : windows.data() + first, count);
                for (int x = 0; x < count; ++x)
                    ASSERT_EQ(row[static_cast<std::size_t>(x)],
                              picture[static_cast<std::size_t>(columns[static_cast<std::size_t>(first + x)])])
                        << "row of " << count << " from column " << first << ", pixel " << x;
                for (std::size_t x = static_cast<std::size_t>(count); x < row.size(); ++x)
                    ASSERT_EQ(row[x], 0x12345678u) << "written past a row of " << count << " from " << first;
            }
        }
    }
}

}  // namespace
