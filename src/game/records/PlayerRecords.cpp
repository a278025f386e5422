#include "game/records/PlayerRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/PlayerFiles.h"
#include "game/play/Snowballs.h"

namespace {

// The settings file's lines not understood that the log tells one by one; the rest are counted.
constexpr std::size_t loggedSettingsProblems = 20;

std::wstring whyUnread(const PlayerFileText& read, std::uintmax_t maxBytes) {
    switch (read.status) {
        case PlayerFileText::Status::Read:
            return L"is damaged";
        case PlayerFileText::Status::TooLarge:
            return L"is larger than " + std::to_wstring(maxBytes >> 10) + L" KiB";
        default:
            return L"cannot be read";
    }
}

// A kept file that cannot be used is moved aside under the lock, so that a game saving at this moment is
// never the one moved; the log says where it went.
std::wstring setAsideSaid(Game& game, PlayerFiles& files, PlayerFile file, const PlayerFileText& read,
                          std::wstring_view then) {
    const std::uintmax_t maxBytes = file == PlayerFile::Scores ? maxScoresFileBytes : maxSettingsFileBytes;
    const std::wstring aside = files.setAside(file);
    const std::wstring what = file == PlayerFile::Scores ? L"The best scores " : L"The settings ";
    game.writeToLog(L"\n" + what + files.placeOf(file) + L" " + whyUnread(read, maxBytes) +
                    (aside.empty() ? L" and cannot be moved aside" : L"; kept as " + aside) + L". " +
                    std::wstring(then));
    return aside;
}

// The table a read of the scores file gives; a damaged one is set aside and none is returned.
std::optional<BestScores> tableOf(const PlayerFileText& read) {
    if (read.status == PlayerFileText::Status::Missing) return BestScores();
    if (read.status != PlayerFileText::Status::Read) return std::nullopt;
    return BestScores::parse(read.text);
}

bool settingsDamaged(const PlayerFileText& read) {
    return read.status == PlayerFileText::Status::Read && read.text.find('\0') != std::string::npos;
}

bool settingsUsable(const PlayerFileText& read) {
    return read.status == PlayerFileText::Status::Missing ||
           (read.status == PlayerFileText::Status::Read && !settingsDamaged(read));
}

void loadBestScores(Game& game, PlayerFiles& files, BestScores& scores) {
    if (std::optional<BestScores> table = tableOf(files.read(PlayerFile::Scores))) {
        scores = std::move(*table);
        return;
    }
    // Read again under the lock: another game may have written a good table since.
    files.update(PlayerFile::Scores, [&](const PlayerFileText& now) -> std::optional<std::string> {
        if (std::optional<BestScores> table = tableOf(now))
            scores = std::move(*table);
        else
            setAsideSaid(game, files, PlayerFile::Scores, now, L"The game starts a new table.");
        return std::nullopt;
    });
}

void logSettingsProblems(Game& game, PlayerFiles& files, const std::vector<std::wstring>& problems) {
    const std::wstring place = files.placeOf(PlayerFile::Settings);
    for (std::size_t i = 0; i < problems.size() && i < loggedSettingsProblems; ++i)
        game.writeToLog(L"\n" + place + L": " + problems[i]);
    if (problems.size() > loggedSettingsProblems) {
        game.writeToLog(L"\n" + place + L": and " +
                        std::to_wstring(problems.size() - loggedSettingsProblems) +
                        L" more lines not understood.");
    }
}

void loadSettings(Game& game, PlayerFiles& files, PlayerRecords& records) {
    PlayerFileText read = files.read(PlayerFile::Settings);
    if (!settingsUsable(read)) {
        files.update(PlayerFile::Settings, [&](const PlayerFileText& now) -> std::optional<std::string> {
            if (settingsUsable(now))
                read = now;
            else
                setAsideSaid(game, files, PlayerFile::Settings, now, L"The defaults are used.");
            return std::nullopt;
        });
    }
    if (read.status != PlayerFileText::Status::Read || settingsDamaged(read)) return;
    std::vector<std::wstring> problems;
    records.settings = parseSettings(read.text, problems);
    records.settingsKept = records.settings;
    logSettingsProblems(game, files, problems);
}

}  // namespace

void loadPlayerRecords(Game& game) {
    if (!game.records) game.records = std::make_unique<PlayerRecords>();
    if (!game.playerFiles) return;
    // A player without a home folder (no HOME set) has no place for them: what is lost is said.
    for (const PlayerFile file : {PlayerFile::Scores, PlayerFile::Settings}) {
        if (!game.playerFiles->placeOf(file).empty()) continue;
        game.writeToLog(file == PlayerFile::Scores
                            ? L"\nThe best scores are not kept: there is no home folder for them."
                            : L"\nThe settings are not kept: there is no home folder for them.");
    }
    loadBestScores(game, *game.playerFiles, game.records->bestScores);
    loadSettings(game, *game.playerFiles, *game.records);
}

void recordFinishedGame(Game& game, std::int32_t score) {
    if (!game.records) return;
    PlayerRecords& records = *game.records;
    records.feedback.marks.clear();  // a new game starts without the last one's
    const std::string date = dateOf(calendarSeconds());
    std::int32_t bestBefore = records.bestScores.best();
    int place = 0;
    bool entered = false;
    // The table on disk now, which another game may have written since this one started, takes this
    // game's score: scores of two games at once are both kept.
    const auto enterInto = [&](const PlayerFileText& now) -> std::optional<std::string> {
        std::optional<BestScores> table = tableOf(now);
        if (!table) {
            setAsideSaid(game, *game.playerFiles, PlayerFile::Scores, now, L"The game starts a new table.");
            table = BestScores();
        }
        bestBefore = std::max(bestBefore, table->best());
        place = table->enter(score, date);
        entered = true;
        records.bestScores = std::move(*table);
        if (place == 0) return std::nullopt;
        return records.bestScores.format();
    };
    const bool written =
        score > 0 && game.playerFiles && game.playerFiles->update(PlayerFile::Scores, enterInto);
    if (!entered) place = records.bestScores.enter(score, date);
    records.lastGame = FinishedGame{score, place, place == 1 && score > bestBefore};
    if (place == 0 || !game.playerFiles || written) return;
    game.writeToLog(L"\nThe best scores cannot be written to " +
                    game.playerFiles->placeOf(PlayerFile::Scores) + L"; the table written before is kept.");
}

void saveSettings(Game& game) {
    if (!game.records || !game.playerFiles) return;
    PlayerRecords& records = *game.records;
    PlayerFiles& files = *game.playerFiles;
    // Only the settings changed in this game are written, into the file as it is now: the player's own
    // lines stay, and a change another game made is not undone.
    const bool written =
        files.update(PlayerFile::Settings, [&](const PlayerFileText& now) -> std::optional<std::string> {
            if (now.status == PlayerFileText::Status::Missing) return formatSettings(records.settings);
            if (!settingsUsable(now)) {
                setAsideSaid(game, files, PlayerFile::Settings, now, L"A new one is written.");
                return formatSettings(records.settings);
            }
            std::string text = rewriteSettings(now.text, records.settingsKept, records.settings);
            if (text == now.text) return std::nullopt;
            return text;
        });
    if (written) {
        records.settingsKept = records.settings;
        return;
    }
    game.writeToLog(L"\nThe settings cannot be written to " + files.placeOf(PlayerFile::Settings) +
                    L"; they hold for this game only.");
}

namespace {

int passesIn(const Game& game, int tenthsOfASecond) {
    const int fps = game.timer ? game.timer->targetFps : 33;
    return std::max(1, fps * tenthsOfASecond / 10);
}

}  // namespace

void addHitMark(Game& game, float x, float y) {
    if (!game.records) return;
    std::vector<HitMark>& marks = game.records->feedback.marks;
    if (marks.size() == PlayFeedback::maxMarks) marks.erase(marks.begin());
    marks.push_back(HitMark{x, y, 0, passesIn(game, 5)});
}

void showFrameRate(Game& game) {
    if (game.records) game.records->feedback.speedPassesLeft = passesIn(game, 20);
}

void ageFeedback(Game& game) {
    if (!game.records) return;
    PlayFeedback& feedback = game.records->feedback;
    if (feedback.speedPassesLeft > 0) --feedback.speedPassesLeft;
    if (game.currentState != Playing) return;
    for (HitMark& mark : feedback.marks) ++mark.age;
    std::erase_if(feedback.marks, [](const HitMark& mark) { return mark.age >= mark.life; });
}
