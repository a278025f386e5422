/*
 * Copies rows of pixels, straight or through a column table, in one of two builds chosen at
 * compile time: non-temporal SSE2 stores, or ordinary ones. A caller streams its rows and then
 * calls finishStreaming, since non-temporal stores are weakly ordered until a fence.
 */
#include "drawing/streaming_rows.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace compat::detail {

#if defined(__SSE2__)
namespace {

bool aligned16(const std::uint32_t* at) {
    return (reinterpret_cast<std::uintptr_t>(at) & 15u) == 0;
}

void streamPixel(std::uint32_t* to, std::uint32_t pixel) {
    _mm_stream_si32(reinterpret_cast<int*>(to), static_cast<int>(pixel));
}

}  // namespace

void streamRow(std::uint32_t* to, const std::uint32_t* from, int count) {
    int x = 0;
    // Single pixels up to a 16-byte boundary, which _mm_stream_si128 needs. With `to` 8 bytes past
    // one and a count of 11, that is 2 singles, 8 in fours and 1 left over.
    for (; x < count && !aligned16(to + x); ++x) streamPixel(to + x, from[x]);
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x), four);
    }
    for (; x < count; ++x) streamPixel(to + x, from[x]);
}

void streamColumns(std::uint32_t* to, const std::uint32_t* from, const int* columnOf, int count) {
    int x = 0;
    for (; x < count && !aligned16(to + x); ++x) streamPixel(to + x, from[columnOf[x]]);
    for (; x + 4 <= count; x += 4) {
        // setr puts its first argument at the lowest address, so the pixels keep their order.
        const __m128i four =
            _mm_setr_epi32(static_cast<int>(from[columnOf[x]]), static_cast<int>(from[columnOf[x + 1]]),
                           static_cast<int>(from[columnOf[x + 2]]), static_cast<int>(from[columnOf[x + 3]]));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x), four);
    }
    for (; x < count; ++x) streamPixel(to + x, from[columnOf[x]]);
}

void finishStreaming() {
    _mm_sfence();
}

#else

void streamRow(std::uint32_t* to, const std::uint32_t* from, int count) {
    // The rows must not overlap, and a negative count would become a huge size.
    std::memcpy(to, from, static_cast<std::size_t>(count) * 4);
}

void streamColumns(std::uint32_t* to, const std::uint32_t* from, const int* columnOf, int count) {
    for (int x = 0; x < count; ++x) to[x] = from[columnOf[x]];
}

void finishStreaming() {}

#endif

}  // namespace compat::detail
