#pragma once

#include <ctime>
#include <optional>

// The calendar time of the moment in UTC, from the C library's thread-safe form on each platform; none when
// the moment is beyond what it can convert.
std::optional<std::tm> utcCalendarTime(std::time_t moment);
