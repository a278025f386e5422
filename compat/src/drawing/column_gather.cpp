#include "drawing/column_gather.h"

#include <algorithm>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define KIVARRO_SHUFFLED_GATHER 1
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace compat::detail {
namespace {

// Where SSE2 is there, four pixels a store; the table's loads stay one a pixel.
void gatherColumnsOneByOne(std::uint32_t* to, const std::uint32_t* from, const int* columnOf, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i four =
            _mm_setr_epi32(static_cast<int>(from[columnOf[x]]), static_cast<int>(from[columnOf[x + 1]]),
                           static_cast<int>(from[columnOf[x + 2]]), static_cast<int>(from[columnOf[x + 3]]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), four);
    }
#endif
    for (; x < count; ++x) to[x] = from[columnOf[x]];
}

#if defined(KIVARRO_SHUFFLED_GATHER)

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}

// Eight window pixels: the eight picture pixels from column x's on, and those from column x + 4's, each
// permuted by its four offsets, the first four lanes from the one and the last four from the other.
__attribute__((target("avx2"))) inline void gatherEight(std::uint32_t* to, const std::uint32_t* from,
                                                        const int* columnOf, const std::uint64_t* windows) {
    const __m256i offsets = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(windows)));
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + columnOf[0]));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + columnOf[4]));
    const __m256i eight = _mm256_blend_epi32(_mm256_permutevar8x32_epi32(low, offsets),
                                             _mm256_permutevar8x32_epi32(high, offsets), 0xF0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), eight);
}

// The window pixels done: all of a row of eight or more whose last eight can be read whole. A row that is
// not a multiple of eight ends with eight pixels that overlap the ones before, written again alike.
__attribute__((target("avx2"))) int gatherColumnsShuffled(std::uint32_t* to, const std::uint32_t* from,
                                                          std::ptrdiff_t readable, const int* columnOf,
                                                          const std::uint64_t* windows, int count) {
    if (count < 8) return 0;
    const bool wholeRow = columnOf[count - 4] + 8 <= readable;
    int x = 0;
    for (; x + 8 <= count && (wholeRow || columnOf[x + 4] + 8 <= readable); x += 8)
        gatherEight(to + x, from, columnOf + x, windows + x);
    if (x == count || !wholeRow) return x;
    gatherEight(to + count - 8, from, columnOf + count - 8, windows + count - 8);
    return count;
}

#endif

}  // namespace

std::vector<std::uint64_t> gatherWindows(const std::vector<int>& columns) {
    std::vector<std::uint64_t> windows;
#if defined(KIVARRO_SHUFFLED_GATHER)
    if (!hasAvx2()) return windows;
    const std::size_t count = columns.size();
    if (count < 8 || !std::is_sorted(columns.begin(), columns.end())) return windows;
    for (std::size_t c = 0; c + 3 < count; ++c)
        if (columns[c + 3] - columns[c] > 7) return windows;
    windows.resize(count);  // the last seven are never used
    for (std::size_t c = 0; c + 7 < count; ++c) {
        std::uint64_t offsets = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            offsets |= static_cast<std::uint64_t>(columns[c + k] - columns[c]) << (8 * k);
            offsets |= static_cast<std::uint64_t>(columns[c + 4 + k] - columns[c + 4]) << (8 * (k + 4));
        }
        windows[c] = offsets;
    }
#else
    (void)columns;
#endif
    return windows;
}

void gatherColumns(std::uint32_t* to, const std::uint32_t* from, std::ptrdiff_t readable, const int* columnOf,
                   const std::uint64_t* windows, int count) {
    int done = 0;
#if defined(KIVARRO_SHUFFLED_GATHER)
    if (windows) done = gatherColumnsShuffled(to, from, readable, columnOf, windows, count);
#else
    (void)readable;
    (void)windows;
#endif
    gatherColumnsOneByOne(to + done, from, columnOf + done, count - done);
}

}  // namespace compat::detail
