#include "game/records/PlayRecorder.h"

#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/DebugLog.h"
#include "core/Game.h"
#include "core/GameSound.h"
#include "core/Utf8.h"
#include "core/WidePath.h"
#include "game/play/Snowballs.h"
#include "game/records/GameStateDump.h"

namespace {

// The recording whose calendar is installed; one at a time, as the calendar clock is one.
PlayRecorder* calendarRecorder = nullptr;
CalendarClock calendarSource = nullptr;

// The pad's buttons by the replay's names; the game reads no others.
constexpr std::pair<std::uint16_t, const char*> padButtons[] = {
    {XINPUT_GAMEPAD_A, "A"},
    {XINPUT_GAMEPAD_B, "B"},
    {XINPUT_GAMEPAD_X, "X"},
    {XINPUT_GAMEPAD_Y, "Y"},
    {XINPUT_GAMEPAD_START, "START"},
    {XINPUT_GAMEPAD_BACK, "BACK"},
    {XINPUT_GAMEPAD_DPAD_LEFT, "LEFT"},
    {XINPUT_GAMEPAD_DPAD_RIGHT, "RIGHT"},
    {XINPUT_GAMEPAD_DPAD_UP, "UP"},
    {XINPUT_GAMEPAD_DPAD_DOWN, "DOWN"},
};

const char* upDown(bool down) {
    return down ? "down" : "up";
}

// The words of an event, one space between them.
std::string words(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        if (!joined.empty()) joined += ' ';
        joined += part;
    }
    return joined;
}

}  // namespace

void reportRecordingFault(DebugLog& log, const std::wstring& text) {
    std::fprintf(stderr, "Kivarro: %s\n", utf8Of(text).c_str());
    log.write(L"\n" + text);
}

PlayRecorder::PlayRecorder(const std::filesystem::path& scriptFile, CalendarClock calendar)
    : scriptFile(scriptFile), script(scriptFile, std::ios::binary | std::ios::trunc) {
    calendarRecorder = this;
    calendarSource = calendar;
    setCalendarClock(readCalendar);
    const std::string head =
        "# Live play recorded by kivarro --record; kivarro-replay runs it again in the game folder.\n";
    script << head;
    script.flush();
    wholeBytes = head.size();
}

PlayRecorder::~PlayRecorder() {
    setCalendarClock(nullptr);
    calendarRecorder = nullptr;
    calendarSource = nullptr;
}

std::time_t PlayRecorder::readCalendar() {
    const std::time_t seconds = calendarSource ? calendarSource() : std::time(nullptr);
    if (calendarRecorder) calendarRecorder->calendarReadings.push_back(seconds);
    return seconds;
}

void PlayRecorder::line(const std::string& event) {
    passLines += words({std::to_string(pass), event});
    passLines += '\n';
}

void PlayRecorder::inputRead(const Game& game, const InputReading& reading) {
    // Exiting already at the input step: the window was closed while the pass pumped its message.
    if (game.currentState == Exiting) line("close");
    // A replay starts focused, as a new window is.
    const bool focusChanged = pass == 1 ? !reading.focused : reading.focused != before.focused;
    if (focusChanged) line(reading.focused ? "focus back" : "focus lost");
    if (reading.pointerX != before.pointerX || reading.pointerY != before.pointerY || pass == 1)
        line(words({"pointer", std::to_string(reading.pointerX), std::to_string(reading.pointerY)}));
    for (std::size_t key = 0; key < reading.keysDown.size(); ++key) {
        const std::string name = std::to_string(key);
        if (reading.keysTapped[key]) {
            // Pressed and released within the pass: the replay's down and up in one pass are one press.
            if (before.keysDown[key]) line(words({"key", name, "up"}));
            line(words({"key", name, "down"}));
            line(words({"key", name, "up"}));
        } else if (reading.keysDown[key] != before.keysDown[key]) {
            line(words({"key", name, upDown(reading.keysDown[key])}));
        }
    }
    notePad(reading.pad);
    before = reading;
}

void PlayRecorder::notePad(const PadReading& pad) {
    const PadReading& was = before.pad;
    if (pad.connected != was.connected) line(pad.connected ? "pad connect" : "pad disconnect");
    if (!pad.connected) return;
    // A pad connected again starts with every button up and the stick centred.
    const PadReading from = was.connected ? was : PadReading{true, 0, 0, 0};
    for (const auto& [bit, name] : padButtons) {
        const bool down = (pad.buttons & bit) != 0;
        if (down != ((from.buttons & bit) != 0)) line(words({"pad", name, upDown(down)}));
    }
    if (pad.stickX != from.stickX || pad.stickY != from.stickY)
        line(words({"stick", std::to_string(pad.stickX), std::to_string(pad.stickY)}));
}

void PlayRecorder::boxAnswered(const AnsweredBox& box) {
    // A box that could not be shown has no answer a replay could give.
    if (box.answer == IDYES || box.answer == IDNO || box.answer == IDOK)
        line(words({"answer", answerName(box.answer)}));
    boxes.push_back(box);
}

std::uint32_t PlayRecorder::clockRead(std::uint32_t millis) {
    clockReadings.push_back(millis);
    return millis;
}

void PlayRecorder::framePresented(Game& game, const DrawnFrame& frame) {
    if (!calendarReadings.empty()) {
        // The replay holds the last reading for any later ones, so repeats at the end are left out.
        std::size_t kept = calendarReadings.size();
        while (kept > 1 && calendarReadings[kept - 2] == calendarReadings[kept - 1]) --kept;
        std::string readings = "clock";
        for (std::size_t i = 0; i < kept; ++i) {
            readings += ' ';
            readings += std::to_string(static_cast<long long>(calendarReadings[i]));
        }
        line(readings);
    }
    if (!clockReadings.empty()) {
        std::string times = "time";
        for (std::uint32_t reading : clockReadings) {
            times += ' ';
            times += std::to_string(reading);
        }
        line(times);
    }
    if (!stopped) {
        // Without a device the options screen has other lines: the replay is told to find none either.
        if (pass == 1 && !game.sound->hasDevice()) passLines.insert(0, "sound none\n");
        script << passLines;
        script.flush();
        if (script) {
            wholeBytes += passLines.size();
        } else {
            stopRecording(game);
        }
    }
    passLines.clear();
    clockReadings.clear();
    calendarReadings.clear();
    lastFrame = frame;
    ++pass;
}

std::filesystem::path PlayRecorder::replayDumpFile(const std::filesystem::path& scriptFile) {
    std::filesystem::path file = scriptFile;
    return file += ".replay.json";
}

// A full disk may have taken part of the pass: the file is cut back to its whole lines, so that what was
// recorded still replays, and the player hears of it now rather than at the end.
void PlayRecorder::stopRecording(Game& game) {
    stopped = true;
    script.close();
    std::error_code error;
    std::filesystem::resize_file(scriptFile, wholeBytes, error);
    reportRecordingFault(*game.debugLog,
                         L"The recording stops at pass " + std::to_wstring(pass) + L": " +
                             shownPath(scriptFile) +
                             L" cannot be written (is the disk full?). The passes before it replay.");
}

bool PlayRecorder::finish(const Game& game) {
    if (stopped) return false;
    const std::uint32_t lastPass = pass - 1;
    std::filesystem::path dumpFile = scriptFile;
    dumpFile += ".json";
    std::ofstream dump(dumpFile, std::ios::binary | std::ios::trunc);
    dump << dumpGameState(game, lastPass, lastFrame, boxes);
    dump.close();
    if (lastPass > 0) {
        script << "# The state after the last pass, to compare with " << dumpFile.filename().string() << ".\n"
               << lastPass << " dump " << replayDumpFile(scriptFile).filename().string() << "\n";
    }
    script.close();
    if (!script) {
        // The closing lines are a convenience; the passes before them still replay.
        std::error_code error;
        std::filesystem::resize_file(scriptFile, wholeBytes, error);
    }
    return static_cast<bool>(dump) && static_cast<bool>(script);
}
