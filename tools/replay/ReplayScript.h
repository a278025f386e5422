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
struct AnswerEvent {
    int answer;  // IDYES, IDNO or IDOK
};
struct DeviceEvent {
    compat::testing::DeviceState state;
};
struct CloseEvent {};
struct StopEvent {};
struct ShotEvent {
    std::string file;
};
struct DumpEvent {
    std::string file;
};

using EventAction = std::variant<KeyEvent, PointerEvent, AnswerEvent, DeviceEvent, CloseEvent, StopEvent,
                                 ShotEvent, DumpEvent>;

struct Event {
    std::uint32_t pass;  // from 1
    EventAction action;
    int line;
};

struct Script {
    // The calendar time the snowball speeds are seeded from.
    std::time_t calendarSeconds = 1700000000;
    std::vector<compat::testing::DisplayMode> displayModes{{1024, 768, 60, 22}};
    std::vector<Event> events;  // in the order of the script
};

struct ParseError {
    int line;
    std::string message;
};

// One event a line, `#` to the end of a line is a comment; `clock` and `modes` come before any event.
// Either the script, or the first line that is not understood.
std::variant<Script, ParseError> parseScript(const std::string& text);

// The virtual-key code of a key name (A D W C LEFT RIGHT UP DOWN SPACE ESCAPE SHIFT
// HOME END TAB RETURN) or number 0..255.
std::optional<int> virtualKeyNamed(const std::string& name);

}  // namespace replay
