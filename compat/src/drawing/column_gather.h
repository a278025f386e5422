// A row of window pixels taken from a row of picture pixels through a scale's column table: to[i] =
// from[columnOf[i]]. Where the processor has AVX2 (asked at run time, as the build targets plain x86-64),
// eight window pixels at a time are two 8-pixel loads, shuffled by offsets found once for the table, instead
// of eight separate loads: a window smaller than the frame takes each four columns in a row from within
// eight picture pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace compat::detail {

// For each column c of `columns` (those with seven after it used): the offsets of columns c to c + 3 from
// column c's picture pixel and of c + 4 to c + 7 from column c + 4's, a byte each, lowest first. Empty when
// the shuffled gather cannot be used: no AVX2, or four columns in a row that span more than eight pixels.
std::vector<std::uint64_t> gatherWindows(const std::vector<int>& columns);

// to[i] = from[columnOf[i]] for i in [0, count). `windows` is gatherWindows()'s answer from the same
// column, or null; no pixel at or past from + readable is read.
void gatherColumns(std::uint32_t* to, const std::uint32_t* from, std::ptrdiff_t readable, const int* columnOf,
                   const std::uint64_t* windows, int count);

}  // namespace compat::detail
