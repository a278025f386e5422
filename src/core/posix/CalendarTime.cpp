/*
 * Splits a time into UTC calendar fields, or returns nothing when gmtime_r fails.
 */
#include "core/CalendarTime.h"

std::optional<std::tm> utcCalendarTime(std::time_t moment) {
    std::tm parts{};
    if (!gmtime_r(&moment, &parts)) return std::nullopt;
    return parts;
}
