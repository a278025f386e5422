/*
 * Splits a time into UTC calendar fields, or returns nothing when gmtime_s reports an error.
 */
#include "core/CalendarTime.h"

std::optional<std::tm> utcCalendarTime(std::time_t moment) {
    std::tm parts{};
    if (gmtime_s(&parts, &moment) != 0) return std::nullopt;
    return parts;
}
