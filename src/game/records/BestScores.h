#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of the best scores: the points and the day the game was played ("2026-12-31").
struct ScoreEntry {
    std::int32_t score = 0;
    std::string date;
    bool operator==(const ScoreEntry&) const = default;
};

// The ten best scores, best first; of equal scores the earlier keeps the higher place.
class BestScores {
public:
    static constexpr std::size_t places = 10;

    // The table of a scores file: one "SCORE DATE" line a score, blank lines and lines starting with '#'
    // skipped. None when a line is neither, so that a damaged file is never taken for a short table.
    static std::optional<BestScores> parse(std::string_view text);
    std::string format() const;

    // Enters a finished game's score: its place from 1, or 0 when it is not among the ten (a game without
    // points never is).
    int enter(std::int32_t score, std::string date);

    std::int32_t best() const { return list.empty() ? 0 : list.front().score; }
    const std::vector<ScoreEntry>& entries() const { return list; }

private:
    std::vector<ScoreEntry> list;
};

// The day of a calendar time, in UTC so that a replay writes the same table wherever it runs.
std::string dateOf(long long calendarSeconds);
