// A run recorded by the recorder replays to the same state: the record holds everything the game read.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <string>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "game/play/Snowballs.h"
#include "game/records/PlayRecorder.h"
#include "world/PhysicalProperties.h"

namespace {

// A calendar that goes on as the session does: the seconds advance every 20 readings, so each game of the
// session, and the snowballs within one, are seeded from other seconds.
std::time_t calendarReadings = 0;
std::time_t runningCalendar() {
    return 1700001234 + calendarReadings++ / 20;
}

// Menus by keys, a run, a jump by the pad, a strike, the focus lost in play (the in-game menu opens), a
// box answered no, a new game answered yes, the stick.
const std::string play =
    "clock 1700001234\n"
    "1 pointer 900 100\n"
    "1 pad connect\n"
    "3 key DOWN down\n4 key DOWN up\n7 key RETURN down\n8 key RETURN up\n"
    "10 key D down\n30 pad A down\n31 pad A up\n40 button left down\n41 button left up\n50 key D up\n"
    "60 focus lost\n70 focus back\n"
    "75 pointer 500 650\n76 button left down\n76 answer no\n77 button left up\n"   // "Exit"? no
    "80 pointer 500 150\n81 button left down\n81 answer yes\n82 button left up\n"  // "New Game", yes
    "90 stick 25000 -4000\n120 stick 0 0\n"
    // A jump tapped within one pass.
    "100 key SPACE down\n100 key SPACE up\n"
    // The in-game menu's "Exit", then the main menu's, both answered yes: the game ends by itself.
    "130 key ESCAPE down\n131 key ESCAPE up\n"
    "135 pointer 500 650\n136 button left down\n136 answer yes\n137 button left up\n"
    "140 pointer 500 750\n141 button left down\n141 answer yes\n142 button left up\n";

TEST(RecordReplay, ARecordedRunReplaysToTheStateTheRecorderWrote) {
    OutputFolder out;
    const std::filesystem::path record = out / "play.txt";
    replay::Replay original(scriptOf(play + "141 dump " + out / "original.json" + "\n"));
    std::unique_ptr<PlayRecorder> recorder;
    calendarReadings = 0;
    original.beforeFirstPass = [&](Game& game) {
        recorder = std::make_unique<PlayRecorder>(record, runningCalendar);
        ASSERT_TRUE(recorder->isOpen());
        game.watch(recorder.get());
    };
    // The speeds of each game's snowballs, as the game was played.
    std::vector<std::vector<float>> gameSpeeds;
    const PhysicalProperties* firstSnowball = nullptr;
    original.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        if (game.snowballs.empty() || game.snowballs.front().physics == firstSnowball) return;
        firstSnowball = game.snowballs.front().physics;
        gameSpeeds.emplace_back();
        for (const Snowball& snowball : game.snowballs)
            gameSpeeds.back().push_back(snowball.physics->velocityX);
    };
    ASSERT_EQ(original.run(), 0);
    ASSERT_EQ(gameSpeeds.size(), 2u);
    EXPECT_NE(gameSpeeds[0], gameSpeeds[1]) << "the second game is seeded from its own seconds";
    for (const std::string& problem : original.problems()) ADD_FAILURE() << problem;
    ASSERT_TRUE(recorder->finish(*original.game()));
    recorder.reset();

    const std::string recorded = readFile(record.string() + ".json");
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(recorded == readFile(out / "original.json")) << "the recorder's dump is the replay's";

    // The record asks for its own dump beside the replay's working folder; here it goes to the test's.
    std::string text = readFile(record.string());
    const std::string dumpName = PlayRecorder::replayDumpFile(record).filename().string();
    const auto at = text.find("141 dump " + dumpName);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 9 + dumpName.size(), "141 dump " + out / "replayed.json");
    replay::Replay again(scriptOf(text));
    EXPECT_EQ(again.run(), 0);
    for (const std::string& problem : again.problems()) ADD_FAILURE() << problem;
    EXPECT_EQ(again.passesRun(), 141u);  // the same passes: the game ends where it ended
    EXPECT_TRUE(readFile(out / "replayed.json") == recorded) << "see " << record;
}

TEST(RecordReplay, TheRecordNamesWhatTheGameRead) {
    OutputFolder out;
    const std::filesystem::path record = out / "play.txt";
    replay::Replay original(scriptOf(play));
    std::unique_ptr<PlayRecorder> recorder;
    calendarReadings = 0;
    original.beforeFirstPass = [&](Game& game) {
        recorder = std::make_unique<PlayRecorder>(record, runningCalendar);
        game.watch(recorder.get());
    };
    ASSERT_EQ(original.run(), 0);
    recorder->finish(*original.game());
    const std::string text = readFile(record.string());
    for (const char* line :
         {"1 pointer 900 100\n", "2 pad connect\n", "3 key 40 down\n", "10 key 68 down\n", "30 pad A down\n",
          "100 key 32 down\n100 key 32 up\n", "40 key 1 down\n", "60 focus lost\n", "70 focus back\n",
          "76 answer no\n", "81 answer yes\n", "90 stick 25000 -4000\n", "141 dump play.txt.replay.json\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("\n1 time "), std::string::npos);  // the timer's readings, pass by pass
    // The calendar's readings where the game took them: 50 for the first game's snowballs, the seconds
    // changing after every 20 and the last holding, then the second game's.
    const std::string firstGame = " clock 1700001234 " + [] {
        std::string readings;
        for (int i = 1; i < 40; ++i) readings += (i < 20 ? "1700001234 " : "1700001235 ");
        return readings;
    }() + "1700001236\n";
    EXPECT_NE(text.find(firstGame), std::string::npos) << text;
    EXPECT_NE(text.find(" clock 1700001236 1700001236 "), std::string::npos) << "the second game's line";
}

}  // namespace

namespace {
// A disk that is full once a file reaches the size: writes beyond it fail (SIGXFSZ ignored), as on a full
// disk, for this process until the object goes.
class FullDiskAt {
public:
    explicit FullDiskAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDiskAt() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDiskAt(const FullDiskAt&) = delete;
    FullDiskAt& operator=(const FullDiskAt&) = delete;

private:
    rlimit before{};
    void (*previousHandler)(int) = SIG_DFL;
};
}  // namespace

// The disk fills in the middle of a pass: the record stops there, says so at once, and keeps only whole
// passes, which replay.
TEST(RecordReplay, ARecordCutByAFullDiskKeepsItsWholePassesAndSaysSo) {
    OutputFolder out;
    const std::filesystem::path record = out / "play.txt";
    replay::Replay original(scriptOf(play));
    std::unique_ptr<PlayRecorder> recorder;
    calendarReadings = 0;
    original.beforeFirstPass = [&](Game& game) {
        recorder = std::make_unique<PlayRecorder>(record, runningCalendar);
        game.watch(recorder.get());
    };
    constexpr rlim_t fullAt = 1000;
    std::string told;
    {
        FullDiskAt full(fullAt);
        ::testing::internal::CaptureStderr();
        original.run();
        told = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(recorder->stoppedEarly());
        EXPECT_FALSE(recorder->finish(*original.game()));
    }
    recorder.reset();
    EXPECT_NE(told.find("The recording stops at pass "), std::string::npos) << told;
    EXPECT_NE(told.find("play.txt cannot be written"), std::string::npos) << told;

    const std::string text = readFile(record.string());
    ASSERT_GT(text.size(), 100u);
    EXPECT_LE(text.size(), fullAt);
    EXPECT_EQ(text.back(), '\n') << "the record ends in the middle of a line";
    replay::Replay again(scriptOf(text));
    EXPECT_EQ(again.run(), 0);
    for (const std::string& problem : again.problems()) ADD_FAILURE() << problem;
    EXPECT_GT(again.passesRun(), 10u);
}
