// What the game keeps between runs, through the replay's own files: the best score survives a restart, the
// game-over screen and the main menu say it, a key set in the settings is the one that plays, and "+100"
// rises where a snowball was knocked away.
#include <gtest/gtest.h>

#include <string>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "core/GameTimer.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameText.h"

namespace {

// Start, run right, and strike with the key of code `strikeKey` every four passes until pass 400; the
// snowballs then end the game well before pass 1500.
std::string strikingGame(int strikeKey) {
    std::string script = "1 pointer 500 330\n2 button left down\n3 button left up\n5 key D down\n";
    for (int pass = 10; pass < 400; pass += 4) {
        script += std::to_string(pass) + " key " + std::to_string(strikeKey) + " down\n";
        script += std::to_string(pass + 1) + " key " + std::to_string(strikeKey) + " up\n";
    }
    return script + "1500 stop\n";
}

// The texts drawn this pass, one string.
std::wstring textsOf(const Game& game) {
    std::wstring all;
    for (const TextItem& item : game.text->textItems) all += std::wstring(item.text) + L"|";
    return all;
}

TEST(KeptRecords, TheBestScoreSurvivesARestartAndIsSaid) {
    OutputFolder folder;
    const std::string scores = folder / "scores";
    std::int32_t scored = 0;
    {
        replay::Replay run(scriptOf(strikingGame('J')));
        run.scoresFile = scores;
        std::wstring gameOverTexts;
        run.afterPass = [&](const Game& game, const replay::FrameFacts&) {
            if (game.currentState == GameOver && gameOverTexts.empty()) gameOverTexts = textsOf(game);
        };
        ASSERT_EQ(run.run(), 0);
        ASSERT_FALSE(gameOverTexts.empty()) << "the game ended";
        scored = run.game()->records->lastGame.score;
        ASSERT_GT(scored, 0) << "J strikes by default";
        EXPECT_TRUE(run.game()->records->lastGame.newBest);
        const std::wstring result =
            L"Score: " + std::to_wstring(scored) + L"     Best: " + std::to_wstring(scored);
        EXPECT_NE(gameOverTexts.find(result), std::wstring::npos) << gameOverTexts;
        EXPECT_NE(gameOverTexts.find(L"A new best score!"), std::wstring::npos) << gameOverTexts;
    }
    const auto table = BestScores::parse(readFile(scores));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->best(), scored);

    replay::Replay restarted(scriptOf("3 stop\n"));
    restarted.scoresFile = scores;
    std::wstring menuTexts;
    restarted.afterPass = [&](const Game& game, const replay::FrameFacts&) { menuTexts = textsOf(game); };
    ASSERT_EQ(restarted.run(), 0);
    EXPECT_EQ(restarted.game()->records->bestScores.best(), scored);
    EXPECT_NE(menuTexts.find(L"Best score: " + std::to_wstring(scored)), std::wstring::npos) << menuTexts;
}

TEST(KeptRecords, AStrikeKeySetInTheSettingsFilePlaysAndJNoLonger) {
    OutputFolder folder;
    const std::string settings = folder / "settings.ini";
    std::ofstream(settings) << "strike = K\n";
    for (const int key : {'K', 'J'}) {
        SCOPED_TRACE(static_cast<char>(key));
        replay::Replay run(scriptOf(strikingGame(key)));
        run.settingsFile = settings;
        ASSERT_EQ(run.run(), 0);
        const std::int32_t score = run.game()->records->lastGame.score;
        if (key == 'K') {
            EXPECT_GT(score, 0);
        } else {
            EXPECT_EQ(score, 0);
        }
    }
}

// With a pause key of one's own in the settings, Escape, the pad's Start and a focus loss still open the
// in-game menu in play, beside the player's key: no setting takes every way to pause away.
TEST(KeptRecords, WithAPauseKeyOfOnesOwnEveryWayStillPauses) {
    OutputFolder folder;
    const std::string settings = folder / "settings.ini";
    std::ofstream(settings) << "pause = P\n";
    const struct {
        const char* way;
        const char* lines;
    } ways[] = {
        {"Escape", "20 key ESCAPE down\n21 key ESCAPE up\n"},
        {"the pad's Start", "20 pad START down\n21 pad START up\n"},
        {"a focus loss", "20 focus lost\n"},
        {"P", "20 key P down\n21 key P up\n"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        replay::Replay run(scriptOf(std::string("1 pad connect\n1 pointer 500 330\n2 button left down\n"
                                                "3 button left up\n4 pointer 1000 20\n") +
                                    w.lines + "24 stop\n"));
        run.settingsFile = settings;
        GameState before = Exiting, after = Exiting;
        run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
            if (facts.pass == 19) before = game.currentState;
            if (facts.pass == 22) after = game.currentState;
        };
        ASSERT_EQ(run.run(), 0);
        for (const std::string& problem : run.problems()) ADD_FAILURE() << problem;
        EXPECT_EQ(run.game()->records->settings.keys.keysOf(KeyAction::Pause),
                  (std::vector<std::uint8_t>{0x1B, 'P'}));
        EXPECT_EQ(before, Playing);
        EXPECT_EQ(after, PausedMenu);
    }
}

TEST(KeptRecords, AHitShowsPlus100RisingAndFadingForHalfASecond) {
    replay::Replay run(scriptOf(strikingGame('J')));
    bool seen = false;
    bool checked = false;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        const PlayFeedback& feedback = game.records->feedback;
        // Aged once by the pass that drew it first.
        if (checked || feedback.marks.empty() || feedback.marks.front().age != 1) return;
        seen = true;
        EXPECT_EQ(feedback.marks.front().life, game.timer->targetFps / 2);
        const std::wstring texts = textsOf(game);
        EXPECT_NE(texts.find(L"+100"), std::wstring::npos) << texts;
        checked = true;
    };
    ASSERT_EQ(run.run(), 0);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(run.game()->records->feedback.marks.empty()) << "gone by the game over";
}

// Key presses, two passes each, from pass `first`.
std::string keys(const std::vector<std::string>& names, int first) {
    std::string lines;
    for (const std::string& name : names) {
        lines += std::to_string(first) + " key " + name + " down\n" + std::to_string(first + 1) + " key " +
                 name + " up\n";
        first += 2;
    }
    return lines;
}

// By keyboard alone: Options from the main menu, the strike line chosen and K pressed, a taken key refused
// with a word, Escape giving up the waiting line and then leaving with what was set kept and written.
TEST(OptionsScreen, KeysAreSetByKeyboardRefusedWhenTakenAndKeptOnLeaving) {
    OutputFolder folder;
    const std::string settings = folder / "settings.ini";
    // Down, Up: "Start", then "Options" above it, Return; on the options screen Back is first, then the
    // lines.
    const std::vector<std::string> toStrike = {"DOWN", "UP",   "RETURN", "DOWN", "DOWN",   "DOWN", "DOWN",
                                               "DOWN", "DOWN", "DOWN",   "DOWN", "RETURN", "75"};
    const int afterStrike = 2 + 2 * static_cast<int>(toStrike.size());  // 28
    const std::string script = keys(toStrike, 2) + keys({"UP", "RETURN", "A"}, afterStrike) +
                               keys({"ESCAPE"}, afterStrike + 8) + keys({"ESCAPE"}, afterStrike + 12) +
                               "50 stop\n";
    replay::Replay run(scriptOf(script));
    run.settingsFile = settings;
    std::wstring refusedTexts;
    GameState stateAfterFirstEscape = Exiting;
    GameState stateAfterSecondEscape = Exiting;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        if (static_cast<int>(facts.pass) == afterStrike + 6) refusedTexts = textsOf(game);
        if (static_cast<int>(facts.pass) == afterStrike + 9) stateAfterFirstEscape = game.currentState;
        if (static_cast<int>(facts.pass) == afterStrike + 13) stateAfterSecondEscape = game.currentState;
    };
    ASSERT_EQ(run.run(), 0);
    for (const std::string& problem : run.problems()) ADD_FAILURE() << problem;
    EXPECT_NE(refusedTexts.find(L"A is taken by Run left: choose another key."), std::wstring::npos)
        << refusedTexts;
    EXPECT_NE(refusedTexts.find(L"Jump: press a key"), std::wstring::npos) << refusedTexts;
    EXPECT_EQ(stateAfterFirstEscape, OptionsScreen) << "the first Escape gives up the waiting line";
    EXPECT_EQ(stateAfterSecondEscape, MainMenu);
    const KeyBindings& bound = run.game()->records->settings.keys;
    EXPECT_EQ(bound.keysOf(KeyAction::Strike), std::vector<std::uint8_t>{'K'});
    EXPECT_EQ(bound.keysOf(KeyAction::Jump), KeyBindings().keysOf(KeyAction::Jump));
    std::vector<std::wstring> problems;
    const Settings written = parseSettings(readFile(settings), problems);
    EXPECT_EQ(written.keys.keysOf(KeyAction::Strike), std::vector<std::uint8_t>{'K'});
}

TEST(ScreenTexts, TheFrameRateIsSaidForTwoSecondsAfterHomeOrEnd) {
    replay::Replay run(scriptOf("1 key HOME down\n11 key HOME up\n200 stop\n"));
    std::wstring at11;
    int rate = 0;
    int lastPassSaid = 0;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        const std::wstring texts = textsOf(game);
        if (facts.pass == 11) {
            at11 = texts;
            rate = game.timer->targetFps;
        }
        if (texts.find(L"Speed: ") != std::wstring::npos) lastPassSaid = static_cast<int>(facts.pass);
    };
    ASSERT_EQ(run.run(), 0);
    EXPECT_NE(at11.find(L"Speed: " + std::to_wstring(rate) + L" frames a second"), std::wstring::npos)
        << at11;
    // Two seconds at the rate set, from the last pass Home was held.
    EXPECT_NEAR(lastPassSaid, 10 + 2 * rate, 2);
}

}  // namespace
