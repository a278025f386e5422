#include "game/records/PlayerRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/PlayerFiles.h"
#include "game/play/Snowballs.h"

namespace {

void loadBestScores(Game& game, PlayerFiles& files, BestScores& scores) {
    const PlayerFileText read = files.read(PlayerFile::Scores);
    if (read.status == PlayerFileText::Status::Missing) return;
    if (read.status == PlayerFileText::Status::Read) {
        if (std::optional<BestScores> parsed = BestScores::parse(read.text)) {
            scores = std::move(*parsed);
            return;
        }
    }
    const std::wstring place = files.placeOf(PlayerFile::Scores);
    const std::wstring aside = files.setAside(PlayerFile::Scores);
    const std::wstring what = read.status == PlayerFileText::Status::Read ? L"is damaged" : L"cannot be read";
    game.writeToLog(L"\nThe best scores " + place + L" " + what +
                    (aside.empty() ? L" and cannot be moved aside" : L"; kept as " + aside) +
                    L". The game starts a new table.");
}

void loadSettings(Game& game, PlayerFiles& files, Settings& settings) {
    const PlayerFileText read = files.read(PlayerFile::Settings);
    if (read.status == PlayerFileText::Status::Unreadable) {
        game.writeToLog(L"\nThe settings " + files.placeOf(PlayerFile::Settings) +
                        L" cannot be read; the defaults are used.");
    }
    if (read.status != PlayerFileText::Status::Read) return;
    std::vector<std::wstring> problems;
    settings = parseSettings(read.text, problems);
    for (const std::wstring& problem : problems)
        game.writeToLog(L"\n" + files.placeOf(PlayerFile::Settings) + L": " + problem);
}

}  // namespace

void loadPlayerRecords(Game& game) {
    if (!game.records) game.records = std::make_unique<PlayerRecords>();
    if (!game.playerFiles) return;
    loadBestScores(game, *game.playerFiles, game.records->bestScores);
    loadSettings(game, *game.playerFiles, game.records->settings);
}

void recordFinishedGame(Game& game, std::int32_t score) {
    if (!game.records) return;
    PlayerRecords& records = *game.records;
    const std::int32_t bestBefore = records.bestScores.best();
    const int place = records.bestScores.enter(score, dateOf(calendarSeconds()));
    records.lastGame = FinishedGame{score, place, place == 1 && score > bestBefore};
    records.feedback.marks.clear();  // a new game starts without the last one's
    if (place == 0 || !game.playerFiles) return;
    if (!game.playerFiles->write(PlayerFile::Scores, records.bestScores.format())) {
        game.writeToLog(L"\nThe best scores cannot be written to " +
                        game.playerFiles->placeOf(PlayerFile::Scores) +
                        L"; the table written before is kept.");
    }
}

void saveSettings(Game& game) {
    if (!game.records || !game.playerFiles) return;
    if (!game.playerFiles->write(PlayerFile::Settings, formatSettings(game.records->settings))) {
        game.writeToLog(L"\nThe settings cannot be written to " +
                        game.playerFiles->placeOf(PlayerFile::Settings) + L"; they hold for this game only.");
    }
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
