/*
 * Keeps the game's texts in static buffers and rewrites them in place, so that the text items made
 * once at set-up show the new words without being added again. setUpText must run first: it adds
 * the score line, then one item for each screen line, and remembers where those items begin.
 * refreshScreenTexts empties all screen lines on each pass and writes those the current state
 * calls for, while refreshText touches the score line alone.
 */
#include "game/menus/WRTextGenerator.h"

#include <cstdint>
#include <cwchar>

#include "core/Game.h"
#include "core/GameTimer.h"
#include "game/menus/KeyGuide.h"
#include "game/menus/OptionsScreen.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameText.h"
#include "world/GameWorld.h"

namespace {
wchar_t textBuffer[WRTextGenerator::bufferLength];

void writeScore(int score) {
    std::swprintf(textBuffer, WRTextGenerator::bufferLength, L"Score: %d", score);
}

// The screens' lines: fixed buffers, written in place every pass; an empty one is not drawn.
enum ScreenLine : std::size_t { bestLine, resultLine, placeLine, speedLine, optionWordLine, firstOptionLine };
// The ranges follow one another without gaps: options begin at 5, and with nine of them the marks
// begin at 14. A new named line goes before firstOptionLine, and everything after it moves along.
constexpr std::size_t firstMarkLine = firstOptionLine + maxOptionLines;
constexpr std::size_t firstGuideLine = firstMarkLine + PlayFeedback::maxMarks;  // keys, meaning, keys, ...
constexpr std::size_t guideRowCount = 15;
constexpr std::size_t screenLineCount = firstGuideLine + 2 * guideRowCount;
// Counts the terminating zero, so a line holds at most 63 characters.
constexpr std::size_t screenLineLength = 64;
wchar_t screenLines[screenLineCount][screenLineLength];
std::size_t firstScreenItem = 0;

// The font's cells are about this wide: lines are centred by their length.
constexpr int characterWidth = 11;
// Our lines (not the score line, which keeps the text colour) in a near-white that reads at well over 4.5 : 1
// against the dark panels and plates behind them.
constexpr std::uint32_t readableColor = 0xFFF4F0FFu;

constexpr int guideTop = 136;
constexpr int guideRowHeight = 38;
constexpr int guideKeysX = 262;
constexpr int guideMeaningX = 552;

// The line may be a number cast to ScreenLine that has no name of its own; the enum's fixed
// underlying type makes that valid.
void place(Game& game, ScreenLine line, int x, int y, std::uint32_t color = readableColor) {
    TextItem& item = game.text->textItems[firstScreenItem + line];
    item.x = x;
    item.y = y;
    item.color = color;
}

// Measures the text in the buffer, so the line must be written before it is centred. "A new best
// score!" has 17 characters: 17 * 11 / 2 is 93, and the line starts at x = 419.
void centre(Game& game, ScreenLine line, int y) {
    const int length = static_cast<int>(std::wcslen(screenLines[line]));
    place(game, line, 512 - length * characterWidth / 2, y);
}

// A score that is neither a new best nor placed leaves placeLine empty, as the pass began by
// clearing it.
void writeGameOver(Game& game, const PlayerRecords& records) {
    const FinishedGame& last = records.lastGame;
    std::swprintf(screenLines[resultLine], screenLineLength, L"Score: %d     Best: %d", last.score,
                  records.bestScores.best());
    if (last.newBest) {
        std::swprintf(screenLines[placeLine], screenLineLength, L"A new best score!");
    } else if (last.place > 0) {
        std::swprintf(screenLines[placeLine], screenLineLength, L"Place %d of the ten best", last.place);
    }
    centre(game, resultLine, 392);
    centre(game, placeLine, 424);
}

// Relies on optionLines giving no more than maxOptionLines; a tenth line would write into the
// buffers of the marks.
void writeOptions(Game& game, const PlayerRecords& records) {
    const int count = static_cast<int>(optionLines(game).size());
    for (int line = 0; line < count; ++line) {
        const auto screenLine = static_cast<ScreenLine>(firstOptionLine + static_cast<std::size_t>(line));
        // The text goes in as an argument, not as the format, so a percent sign in it is harmless.
        std::swprintf(screenLines[screenLine], screenLineLength, L"%ls", optionLineText(game, line).c_str());
        place(game, screenLine, optionLineX + 24, optionLineY(line) + 13);
    }
    std::swprintf(screenLines[optionWordLine], screenLineLength, L"%ls", records.options.word.c_str());
    // Sits where the next line would begin, so it moves up when fewer lines are offered; under
    // nine lines it is at 132 + 540 + 8 = 680.
    centre(game, optionWordLine, optionLineY(count) + 8);
}

void writeKeyGuide(Game& game, const PlayerRecords& records) {
    const std::vector<KeyGuideRow> rows = keyGuide(records.settings.keys);
    // Rows past the fifteenth are left out, as there are no buffers for them; the last one that
    // fits is at y = 136 + 14 * 38 = 668.
    for (std::size_t i = 0; i < rows.size() && i < guideRowCount; ++i) {
        const auto keys = static_cast<ScreenLine>(firstGuideLine + 2 * i);
        const auto meaning = static_cast<ScreenLine>(firstGuideLine + 2 * i + 1);
        std::swprintf(screenLines[keys], screenLineLength, L"%ls", rows[i].keys.c_str());
        std::swprintf(screenLines[meaning], screenLineLength, L"%ls", rows[i].meaning.c_str());
        const int y = guideTop + static_cast<int>(i) * guideRowHeight;
        place(game, keys, guideKeysX, y);
        place(game, meaning, guideMeaningX, y);
    }
}

// Relies on there being at most maxMarks marks, since the guide's buffers follow directly.
void writeMarks(Game& game, const PlayFeedback& feedback) {
    const Viewport& view = game.world->viewport;
    for (std::size_t i = 0; i < feedback.marks.size(); ++i) {
        const HitMark& mark = feedback.marks[i];
        const auto line = static_cast<ScreenLine>(firstMarkLine + i);
        std::swprintf(screenLines[line], screenLineLength, L"+100");
        // Rises 40 pixels and fades out over its life.
        const float spent = static_cast<float>(mark.age) / static_cast<float>(mark.life);
        // Needs an age no greater than the life, or the value would be negative before the
        // conversion. Halfway through its life a mark has risen 20 pixels and its alpha is 127.
        const auto alpha = static_cast<std::uint32_t>(255 * (1 - spent));
        // Marks are kept in world coordinates; taking off the viewport's corner gives the place on
        // the screen. The alpha goes into the top byte of the colour.
        place(game, line, static_cast<int>(mark.x) - view.x, static_cast<int>(mark.y - 40 * spent) - view.y,
              (alpha << 24) | 0xFFE070u);
    }
}

}  // namespace

const wchar_t* WRTextGenerator::buffer() {
    return textBuffer;
}

void WRTextGenerator::setUpText(Game& game) {
    writeScore(0);
    game.text->addText(textBuffer);
    // Taken after the score line is added, which keeps that item out of the range that place()
    // moves and colours.
    firstScreenItem = game.text->textItems.size();
    for (wchar_t* line : screenLines) {
        line[0] = L'\0';
        game.text->addText(line);
    }
}

void WRTextGenerator::refreshScreenTexts(Game& game) {
    // Without records there is nothing to show, and with too few items place() would index past
    // the end of textItems.
    if (!game.records || game.text->textItems.size() < firstScreenItem + screenLineCount) return;
    ageFeedback(game);
    // Clearing every line first means that a change of state leaves no words of the screen before.
    for (wchar_t* line : screenLines) line[0] = L'\0';
    const PlayerRecords& records = *game.records;
    if (game.currentState == MainMenu && records.bestScores.best() > 0) {
        std::swprintf(screenLines[bestLine], screenLineLength, L"Best score: %d", records.bestScores.best());
        centre(game, bestLine, 172);
    } else if (game.currentState == GameOver) {
        writeGameOver(game, records);
    } else if (game.currentState == OptionsScreen) {
        writeOptions(game, records);
    } else if (game.currentState == ControlsScreen) {
        writeKeyGuide(game, records);
    }
    // Not tied to a state, so the frame rate shows over the menus as well as in play.
    if (records.feedback.speedPassesLeft > 0 && game.timer) {
        std::swprintf(screenLines[speedLine], screenLineLength, L"Speed: %d frames a second",
                      game.timer->targetFps);
        place(game, speedLine, 20, 20);
    }
    if (game.currentState == Playing) writeMarks(game, records.feedback);
}

void WRTextGenerator::refreshText(Game& game) {
    // Without a level there is no player character; the line keeps what it shows.
    if (const AnimatedSprite* player = game.world->spriteManager.player) writeScore(player->score);
}
