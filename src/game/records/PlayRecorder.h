#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PassObserver.h"
#include "game/play/Snowballs.h"

class DebugLog;
class Game;

// Writes live play as a replay script, pass by pass: the keys, buttons, pointer, focus and pad the input
// step read, the timer's clock readings, the message boxes' answers and a closed window. Each pass is
// written once it is over, so a crash keeps the play up to it. At the end, the state after the last pass
// goes beside the script (FILE.json), and the script asks the replay for its own dump of that pass.
class PlayRecorder : public PassObserver {
public:
    // Every reading of the calendar (`calendar`, std::time when null) goes into the pass that takes it, so
    // that each game of the recording replays with the snowball speeds it was played with.
    explicit PlayRecorder(const std::filesystem::path& scriptFile, CalendarClock calendar = nullptr);
    ~PlayRecorder() override;
    bool isOpen() const { return static_cast<bool>(script); }

    void inputRead(const Game& game, const InputReading& reading) override;
    void boxAnswered(const AnsweredBox& box) override;
    std::uint32_t clockRead(std::uint32_t millis) override;
    void framePresented(Game& game, const DrawnFrame& frame) override;

    // After the last pass: the final dump and the script's closing lines; false when a file could not be
    // written.
    bool finish(const Game& game);
    // A write failed during play: the recording stopped there, leaving the passes before it.
    bool stoppedEarly() const { return stopped; }

    // The replay's dump of the last pass, beside the script: FILE.replay.json.
    static std::filesystem::path replayDumpFile(const std::filesystem::path& scriptFile);

private:
    static std::time_t readCalendar();
    void line(const std::string& event);
    void stopRecording(Game& game);
    void notePad(const PadReading& pad);

    std::filesystem::path scriptFile;
    std::ofstream script;
    std::uintmax_t wholeBytes = 0;  // of the script, written whole: its header and every pass before
    bool stopped = false;
    std::uint32_t pass = 1;
    std::string passLines;  // the current pass, written when it is over
    std::vector<std::uint32_t> clockReadings;
    std::vector<std::time_t> calendarReadings;
    InputReading before;  // what the previous pass read
    std::vector<AnsweredBox> boxes;
    DrawnFrame lastFrame;
};

// A recording's fault, told on stderr and in the log.
void reportRecordingFault(DebugLog& log, const std::wstring& text);
