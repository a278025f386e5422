// Rows of 32-bit pixels written past the cache, for whole frames copied into memory another process reads
// next (the X server's shared image): plain stores there miss on lines X has just read, and the frame is
// not read back by us. Plain stores where SSE2 is missing.
#pragma once

#include <cstdint>

namespace compat::detail {

// to[x] = from[x] for x in [0, count).
void streamRow(std::uint32_t* to, const std::uint32_t* from, int count);
// to[x] = from[columnOf[x]] for x in [0, count).
void streamColumns(std::uint32_t* to, const std::uint32_t* from, const int* columnOf, int count);
// Makes the rows streamed so far visible to others before the window is told to show them.
void finishStreaming();

}  // namespace compat::detail
