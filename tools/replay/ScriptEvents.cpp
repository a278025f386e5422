/*
 * Turns the words after an event's name into the action to be stored for its pass, or into a
 * message that says what is wrong with them. One table ties each event name to its help text and
 * its parse function. The script parser finds the entry by name, calls its function with the
 * remaining words, and adds the pass and line number itself. The parse functions depend on nothing
 * but their arguments, so they may run in any order. A new event needs an action type in
 * EventAction, a parse function and a row in the table.
 */
#include "ScriptEvents.h"

#include <windows.h>
#include <xinput.h>

#include <cstdint>
#include <map>

#include "PrintableText.h"

namespace replay::detail {
namespace {

using Parsed = std::variant<EventAction, std::string>;

// The N stands for the pass number, as in the forms scriptLineHelp lists; callers pass the form
// without it.
std::string expected(const char* form) {
    return std::string("expected: N ") + form;
}

std::optional<bool> parseUpDown(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

Parsed parseKey(const Words& arguments) {
    if (arguments.size() != 2) return expected("key NAME down|up");
    // The name is checked before the direction, so `key FOO sideways` complains of FOO. Codes work
    // as well as names: `key 37 down` and `key LEFT down` give the same event.
    const auto key = virtualKeyNamed(arguments[0]);
    if (!key) return "unknown key " + inQuotes(arguments[0]);
    const auto down = parseUpDown(arguments[1]);
    if (!down) return expected("key NAME down|up");
    return KeyEvent{*key, *down};
}

Parsed parseButton(const Words& arguments) {
    const auto down = arguments.size() == 2 ? parseUpDown(arguments[1]) : std::nullopt;
    // down is empty unless there are exactly two words, and the || stops there, so arguments[0] is
    // not read from an empty list.
    if (!down || (arguments[0] != "left" && arguments[0] != "right"))
        return expected("button left|right down|up");
    // Windows gives the mouse buttons virtual-key codes of their own, so they travel as KeyEvents:
    // `button left down` and `key 1 down` are the same event from here on.
    return KeyEvent{arguments[0] == "left" ? VK_LBUTTON : VK_RBUTTON, *down};
}

Parsed parsePointer(const Words& arguments) {
    // The count is tested before the index, as the list may be empty. Any int is accepted,
    // including points off the screen.
    const auto x = arguments.size() == 2 ? parseNumber<int>(arguments[0]) : std::nullopt;
    const auto y = arguments.size() == 2 ? parseNumber<int>(arguments[1]) : std::nullopt;
    if (!x || !y) return expected("pointer X Y");
    return PointerEvent{*x, *y};
}

Parsed parseAnswer(const Words& arguments) {
    static const std::map<std::string, int> answers{{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}};
    const auto found = arguments.size() == 1 ? answers.find(arguments[0]) : answers.end();
    if (found == answers.end()) return expected("answer yes|no|ok");
    return AnswerEvent{found->second};
}

Parsed parseDevice(const Words& arguments) {
    using compat::testing::DeviceState;
    // Two action types share this event name. Three words set the device's state; the other four
    // work two switches, each with an on and an off word. The switch stands for the failure, which
    // is why `accept-resets` and `create-ok` carry false.
    static const std::map<std::string, EventAction> actions{
        {"lost", DeviceEvent{DeviceState::Lost}},
        {"notreset", DeviceEvent{DeviceState::NotReset}},
        {"ok", DeviceEvent{DeviceState::Ok}},
        {"refuse-resets", DeviceHookEvent{DeviceHookEvent::RefuseResets, true}},
        {"accept-resets", DeviceHookEvent{DeviceHookEvent::RefuseResets, false}},
        {"fail-create", DeviceHookEvent{DeviceHookEvent::FailCreation, true}},
        {"create-ok", DeviceHookEvent{DeviceHookEvent::FailCreation, false}}};
    const auto found = arguments.size() == 1 ? actions.find(arguments[0]) : actions.end();
    if (found == actions.end())
        return expected("device lost|notreset|ok|refuse-resets|accept-resets|fail-create|create-ok");
    return found->second;
}

Parsed parseFocus(const Words& arguments) {
    // The flag tells whether the game's window has the focus, so `lost` is false and `back` is
    // true.
    if (arguments.size() == 1 && arguments[0] == "lost") return FocusEvent{false};
    if (arguments.size() == 1 && arguments[0] == "back") return FocusEvent{true};
    return expected("focus lost|back");
}

Parsed parsePad(const Words& arguments) {
    static const std::map<std::string, unsigned> buttons{{"A", XINPUT_GAMEPAD_A},
                                                         {"B", XINPUT_GAMEPAD_B},
                                                         {"X", XINPUT_GAMEPAD_X},
                                                         {"Y", XINPUT_GAMEPAD_Y},
                                                         {"START", XINPUT_GAMEPAD_START},
                                                         {"BACK", XINPUT_GAMEPAD_BACK},
                                                         {"LEFT", XINPUT_GAMEPAD_DPAD_LEFT},
                                                         {"RIGHT", XINPUT_GAMEPAD_DPAD_RIGHT},
                                                         {"UP", XINPUT_GAMEPAD_DPAD_UP},
                                                         {"DOWN", XINPUT_GAMEPAD_DPAD_DOWN}};
    // One word can be a plug event, two words a button event; the count tells them apart before
    // any name is looked up.
    if (arguments.size() == 1 && (arguments[0] == "connect" || arguments[0] == "disconnect"))
        return PadPlugEvent{arguments[0] == "connect"};
    const auto button = arguments.size() == 2 ? buttons.find(arguments[0]) : buttons.end();
    const auto down = arguments.size() == 2 ? parseUpDown(arguments[1]) : std::nullopt;
    // This also catches `pad connect down`, where `connect` is taken for a button. The check below
    // is left with a wrong count or a bad direction, such as `pad A` or `pad A sideways`.
    if (arguments.size() == 2 && button == buttons.end())
        return "unknown pad button " + inQuotes(arguments[0]) + " (A B X Y START BACK LEFT RIGHT UP DOWN)";
    if (button == buttons.end() || !down) return expected("pad BUTTON down|up, or N pad connect|disconnect");
    return PadButtonEvent{button->second, *down};
}

Parsed parseStick(const Words& arguments) {
    const auto x = arguments.size() == 2 ? parseNumber<int>(arguments[0]) : std::nullopt;
    const auto y = arguments.size() == 2 ? parseNumber<int>(arguments[1]) : std::nullopt;
    // These are the limits of the signed 16-bit value XInput uses for a stick axis. Reading the
    // words as int first lets 32768 be refused here instead of wrapping to -32768.
    const auto inRange = [](int value) { return value >= -32768 && value <= 32767; };
    if (!x || !y || !inRange(*x) || !inRange(*y)) return expected("stick X Y, each -32768 .. 32767");
    return StickEvent{*x, *y};
}

Parsed parseTime(const Words& arguments) {
    TimeEvent event;
    // One bad word refuses the whole line. The readings keep their order in the line and need not
    // rise, since they are not compared with each other.
    for (const std::string& word : arguments) {
        const auto reading = parseNumber<std::uint32_t>(word);
        if (!reading) return expected("time MILLIS... (0 .. 4294967295 each)");
        event.readings.push_back(*reading);
    }
    if (event.readings.empty()) return expected("time MILLIS...");
    return event;
}

// Serves the event named `clock`, hence the wording of its errors; the settings line of that name
// is read by the script parser and never gets here.
Parsed parseCalendar(const Words& arguments) {
    CalendarEvent event;
    for (const std::string& word : arguments) {
        const auto reading = parseNumber<std::int64_t>(word);
        if (!reading || *reading < 0) return expected("clock SECONDS... (0 or more each)");
        event.readings.push_back(static_cast<std::time_t>(*reading));
    }
    // With no words the loop does not run, so an empty list is refused here: a calendar event has
    // at least one reading, and so a last one to hold.
    if (event.readings.empty()) return expected("clock SECONDS...");
    return event;
}

// For events that are complete with their name. Comments are cut before this is called, so `9 stop
// # done` still has no arguments.
template <typename Action>
Parsed parseBare(const Words& arguments) {
    if (!arguments.empty()) return std::string("nothing may follow this event");
    return Action{};
}

// Action must be a struct whose one member is the file name. Words are split at blanks, so `shot
// my frame.bmp` arrives as two arguments and is refused. Neither the extension nor the path is
// checked here.
template <typename Action>
Parsed parseFile(const Words& arguments) {
    if (arguments.size() != 1) return std::string("expected one file name (without spaces)");
    return Action{arguments[0]};
}

}  // namespace

const std::vector<EventSyntax>& eventSyntaxes() {
    // Each row is the name, its help forms and its parse function. A name may have several forms,
    // as `device` and `pad` do. The forms repeat the usage texts given to expected() above, so
    // change both together.
    static const std::vector<EventSyntax> table{
        {"key",
         {{"key NAME down|up",
           "press or release a key: a letter A to Z, LEFT RIGHT UP DOWN SPACE ESCAPE SHIFT HOME END TAB "
           "RETURN, or "
           "a virtual-key code 0..255; a down and an up in one pass are one press"}},
         parseKey},
        {"button",
         {{"button left|right down|up",
           "press or release a mouse button; a down and an up in one pass are one click"}},
         parseButton},
        {"pointer", {{"pointer X Y", "move the pointer to screen pixel X, Y"}}, parsePointer},
        {"answer",
         {{"answer yes|no|ok",
           "answer the next message box shown in this pass; an answer no box used is a problem (exit 3)"}},
         parseAnswer},
        {"device",
         {{"device lost|notreset|ok", "what the device's cooperative-level test answers from now on"},
          {"device refuse-resets|accept-resets", "device resets fail, or work again, from now on"},
          {"device fail-create|create-ok", "creating a device fails, or works again, from now on"}},
         parseDevice},
        {"focus",
         {{"focus lost|back", "another window takes the keyboard focus from the game's, or gives it back"}},
         parseFocus},
        {"close", {{"close", "the player closes the window"}}, parseBare<CloseEvent>},
        {"pad",
         {{"pad connect|disconnect", "plug the test pad in, or pull it out"},
          {"pad BUTTON down|up",
           "press or release a pad button: A B X Y START BACK, or the d-pad's LEFT RIGHT UP DOWN"}},
         parsePad},
        {"stick",
         {{"stick X Y", "the pad's left stick, -32768 .. 32767 each, right and up positive"}},
         parseStick},
        {"time",
         {{"time MILLIS...",
           "what the frame timer's clock reads in this pass, reading by reading (recorded play)"}},
         parseTime},
        {"clock",
         {{"clock SECONDS...",
           "what the calendar reads in this pass, reading by reading, the last from then on (recorded "
           "play)"}},
         parseCalendar},
        {"stop", {{"stop", "end the run after this pass"}}, parseBare<StopEvent>},
        {"shot", {{"shot FILE.bmp", "write this pass's frame as a BMP"}}, parseFile<ShotEvent>},
        {"dump",
         {{"dump FILE.json", "write the game's state after this pass as JSON"}},
         parseFile<DumpEvent>},
        {"audio",
         {{"audio FILE.wav",
           "write everything mixed from the start of the run to the end of this pass as a WAV"}},
         parseFile<AudioEvent>},
        {"memory",
         {{"memory", "print the process's resident memory after this pass, now and at its peak"}},
         parseBare<MemoryEvent>},
    };
    return table;
}

const EventSyntax* eventSyntaxNamed(const std::string& name) {
    for (const EventSyntax& syntax : eventSyntaxes()) {
        // Names must match exactly, case included. The pointer leads into the static table and so
        // stays valid after the call; null means there is no such event.
        if (syntax.name == name) return &syntax;
    }
    return nullptr;
}

}  // namespace replay::detail
