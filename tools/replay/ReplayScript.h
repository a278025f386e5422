#pragma once

#include <compat/testing.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace replay {

// One scripted event of a pass. Input events hold from the input step of their pass on.
struct KeyEvent {
    int virtualKey;
    bool down;
};
struct PointerEvent {
    int x;
    int y;
};
// Answers a box shown during its own pass; an answer no box used is a problem of the run.
struct AnswerEvent {
    int answer;  // IDYES, IDNO or IDOK
};
struct DeviceEvent {
    compat::testing::DeviceState state;
};
// Switches one of the headless device's failures on or off.
struct DeviceHookEvent {
    enum Hook { RefuseResets, FailCreation };
    Hook hook;
    bool on;
};
// The game window loses the keyboard focus to another window, or gets it back.
struct FocusEvent {
    bool focused;
};
// Prints the process's resident memory after the pass.
struct MemoryEvent {};
struct CloseEvent {};
struct StopEvent {};
struct ShotEvent {
    std::string file;
};
struct DumpEvent {
    std::string file;
};
// Everything the mixer mixed from the start of the run to the end of the pass, as a WAV file.
struct AudioEvent {
    std::string file;
};

// The test pad is plugged in or pulled out; it comes back with every button up and its stick centred.
struct PadPlugEvent {
    bool connected;
};
struct PadButtonEvent {
    unsigned xinputButton;  // XINPUT_GAMEPAD_A ...
    bool down;
};
// The pad's left stick as XInput reads it.
struct StickEvent {
    int x;
    int y;
};
// What the timer's clock reads in this pass, reading by reading; the clock runs on its own after them.
struct TimeEvent {
    std::vector<std::uint32_t> readings;
};

// What the calendar reads in this pass, reading by reading; the last reading holds from then on.
struct CalendarEvent {
    std::vector<std::time_t> readings;
};

using EventAction =
    std::variant<KeyEvent, PointerEvent, AnswerEvent, DeviceEvent, DeviceHookEvent, FocusEvent, CloseEvent,
                 StopEvent, ShotEvent, DumpEvent, PadPlugEvent, PadButtonEvent, StickEvent, TimeEvent,
                 CalendarEvent, MemoryEvent, AudioEvent>;

struct Event {
    std::uint32_t pass;  // 1 ... maxPass
    EventAction action;
    int line;
};

// Keeps every script's run finite.
constexpr std::uint32_t maxPass = 10'000'000;

// How a box is answered when no answer is scripted for its pass.
enum class Unanswered { Problem, No, Yes, Random };

struct Script {
    // The calendar time the snowball speeds are seeded from.
    std::time_t calendarSeconds = 1700000000;
    std::vector<compat::testing::DisplayMode> displayModes{{1024, 768, 60, 22}};
    // A problem of the run unless the script says otherwise; an OK box is always answered OK.
    Unanswered unanswered = Unanswered::Problem;
    // False ("sound none"): the game runs as on a machine without an audio device, as it was recorded.
    bool soundDevice = true;
    std::vector<Event> events;  // in the order of the script; the replay takes them in pass order
};

struct ParseError {
    int line;
    std::string message;  // printable ASCII only: the script's own bytes are shown escaped
};

// One event a line; `#` at the start of a line or after a space starts a comment; `clock` and `modes` come
// before any event; lines of
// different passes may come in any order. A leading UTF-8 byte-order mark is skipped.
// Either the script, or the first line that is not understood.
std::variant<Script, ParseError> parseScript(const std::string& text);

// Every line a script may hold, as `--help` lists them.
struct LineHelp {
    std::string form;
    std::string meaning;
};
std::vector<LineHelp> scriptLineHelp();

// The virtual-key code of a key name (a letter A to Z, LEFT RIGHT UP DOWN SPACE ESCAPE SHIFT
// HOME END TAB RETURN) or number 0..255.
std::optional<int> virtualKeyNamed(const std::string& name);

}  // namespace replay
