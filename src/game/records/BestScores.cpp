/*
 * Reads, writes and extends the score table, whose list stays sorted best first and never exceeds
 * ten entries. Parsing sorts what it reads and gives up on the whole text at the first bad line,
 * while entering a score relies on that order to find its place. The formatted text can be parsed
 * again, since its heading starts with '#' and dateOf yields dates of the accepted shape.
 */
#include "game/records/BestScores.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "core/CalendarTime.h"

namespace {

// Checks the shape alone, not the calendar: 2026-02-31 passes.
bool isDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

constexpr std::string_view blanks = " \t\r";

// "SCORE DATE", the two apart by spaces or tabs, as an editor may leave them.
std::optional<ScoreEntry> parseLine(std::string_view line) {
    const std::size_t space = line.find_first_of(blanks);
    if (space == std::string_view::npos) return std::nullopt;
    ScoreEntry entry;
    const std::string_view number = line.substr(0, space);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), entry.score);
    // The number must fill its whole field: "12x" stops early and "99999999999" is out of range,
    // so both are refused, as are zero and negative scores.
    if (error != std::errc() || end != number.data() + number.size() || entry.score <= 0) return std::nullopt;
    // The caller has trimmed the line, so something other than a blank always follows the gap. A
    // third field would make the date too long and fail the line.
    const std::string_view date = line.substr(line.find_first_not_of(blanks, space));
    if (!isDate(date)) return std::nullopt;
    entry.date = std::string(date);
    return entry;
}

}  // namespace

std::optional<BestScores> BestScores::parse(std::string_view text) {
    BestScores table;
    // Editors such as Notepad start a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line end leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A line end written on Windows, and spaces an editor left around the line.
        const std::size_t first = line.find_first_not_of(blanks);
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(blanks) - first + 1);
        if (line.front() == '#') continue;
        const std::optional<ScoreEntry> entry = parseLine(line);
        if (!entry) return std::nullopt;
        table.list.push_back(*entry);
    }
    if (table.list.size() > places) return std::nullopt;
    // The file may be in any order; the stable sort keeps equal scores in file order, which is
    // their ranking.
    std::stable_sort(table.list.begin(), table.list.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    return table;
}

std::string BestScores::format() const {
    std::string text = "# Kivarro: the ten best scores, best first (score, date)\n";
    for (const ScoreEntry& entry : list) text += std::to_string(entry.score) + " " + entry.date + "\n";
    return text;
}

int BestScores::enter(std::int32_t score, std::string date) {
    if (score <= 0) return 0;
    // Finds the first entry with a lower score, passing equal ones: 300 entered into 500, 300,
    // 300, 100 gets index 3 and place 4.
    const auto place = std::upper_bound(list.begin(), list.end(), score,
                                        [](std::int32_t s, const ScoreEntry& e) { return s > e.score; });
    // Worked out before the insertion, which invalidates the iterator.
    const auto index = place - list.begin();
    if (static_cast<std::size_t>(index) >= places) return 0;
    list.insert(place, ScoreEntry{score, std::move(date)});
    if (list.size() > places) list.pop_back();
    return static_cast<int>(index) + 1;
}

std::string dateOf(long long calendarSeconds) {
    const std::optional<std::tm> parts = utcCalendarTime(static_cast<std::time_t>(calendarSeconds));
    if (!parts) return "1970-01-01";
    char text[16];
    // A year of five digits makes 11 characters and falls back to the fixed date, which parse
    // still accepts.
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &*parts) != 10) return "1970-01-01";
    return text;
}
