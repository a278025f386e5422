#include "ReplayScript.h"

#include <windows.h>

#include <charconv>
#include <map>
#include <sstream>

namespace replay {
namespace {

template <typename Number>
std::optional<Number> parseNumber(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<bool> parseUpDown(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

// "1024x768@22", refresh rate 60.
std::optional<compat::testing::DisplayMode> parseMode(const std::string& word) {
    const auto x = word.find('x');
    const auto at = word.find('@');
    if (x == std::string::npos || at == std::string::npos || at < x) return std::nullopt;
    const auto width = parseNumber<unsigned>(word.substr(0, x));
    const auto height = parseNumber<unsigned>(word.substr(x + 1, at - x - 1));
    const auto format = parseNumber<int>(word.substr(at + 1));
    if (!width || !height || !format || *width == 0 || *height == 0) return std::nullopt;
    return compat::testing::DisplayMode{*width, *height, 60, *format};
}

// The event of one line after its pass number, or a message saying what is wrong.
std::variant<EventAction, std::string> parseAction(const std::vector<std::string>& words) {
    const std::string& kind = words[1];
    const std::size_t arguments = words.size() - 2;
    auto wrongCount = [&](const char* usage) { return std::string("expected: N ") + usage; };

    if (kind == "key") {
        if (arguments != 2) return wrongCount("key NAME down|up");
        const auto key = virtualKeyNamed(words[2]);
        if (!key) return "unknown key \"" + words[2] + "\"";
        const auto down = parseUpDown(words[3]);
        if (!down) return wrongCount("key NAME down|up");
        return KeyEvent{*key, *down};
    }
    if (kind == "button") {
        if (arguments != 2) return wrongCount("button left|right down|up");
        const auto down = parseUpDown(words[3]);
        if ((words[2] != "left" && words[2] != "right") || !down)
            return wrongCount("button left|right down|up");
        return KeyEvent{words[2] == "left" ? VK_LBUTTON : VK_RBUTTON, *down};
    }
    if (kind == "pointer") {
        const auto x = arguments == 2 ? parseNumber<int>(words[2]) : std::nullopt;
        const auto y = arguments == 2 ? parseNumber<int>(words[3]) : std::nullopt;
        if (!x || !y) return wrongCount("pointer X Y");
        return PointerEvent{*x, *y};
    }
    if (kind == "answer") {
        static const std::map<std::string, int> answers{{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}};
        const auto found = arguments == 1 ? answers.find(words[2]) : answers.end();
        if (found == answers.end()) return wrongCount("answer yes|no|ok");
        return AnswerEvent{found->second};
    }
    if (kind == "device") {
        using compat::testing::DeviceState;
        static const std::map<std::string, DeviceState> states{
            {"lost", DeviceState::Lost}, {"notreset", DeviceState::NotReset}, {"ok", DeviceState::Ok}};
        const auto found = arguments == 1 ? states.find(words[2]) : states.end();
        if (found == states.end()) return wrongCount("device lost|notreset|ok");
        return DeviceEvent{found->second};
    }
    if (kind == "close" || kind == "stop") {
        if (arguments != 0) return wrongCount(kind == "close" ? "close" : "stop");
        if (kind == "close") return CloseEvent{};
        return StopEvent{};
    }
    if (kind == "shot") {
        if (arguments != 1) return wrongCount("shot FILE.bmp");
        return ShotEvent{words[2]};
    }
    if (kind == "dump") {
        if (arguments != 1) return wrongCount("dump FILE.json");
        return DumpEvent{words[2]};
    }
    return "unknown event \"" + kind + "\"";
}

}  // namespace

std::optional<int> virtualKeyNamed(const std::string& name) {
    static const std::map<std::string, int> names{
        {"A", 'A'},          {"D", 'D'},          {"W", 'W'},
        {"C", 'C'},          {"LEFT", VK_LEFT},   {"RIGHT", VK_RIGHT},
        {"UP", VK_UP},       {"SPACE", VK_SPACE}, {"ESCAPE", VK_ESCAPE},
        {"SHIFT", VK_SHIFT}, {"HOME", VK_HOME},   {"END", VK_END},
        {"DOWN", VK_DOWN},   {"TAB", VK_TAB},     {"RETURN", VK_RETURN}};
    if (auto found = names.find(name); found != names.end()) return found->second;
    const auto number = parseNumber<int>(name);
    if (number && *number >= 0 && *number <= 255) return number;
    return std::nullopt;
}

std::variant<Script, ParseError> parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool modesGiven = false;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (const auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
        std::istringstream wordStream(line);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        if (words.empty()) continue;

        const bool beforeEvents = script.events.empty();
        if (words[0] == "clock") {
            const auto seconds = words.size() == 2 ? parseNumber<long long>(words[1]) : std::nullopt;
            if (!seconds || *seconds < 0) return ParseError{lineNumber, "expected: clock SECONDS"};
            if (!beforeEvents) return ParseError{lineNumber, "clock must come before the first event"};
            script.calendarSeconds = static_cast<std::time_t>(*seconds);
            continue;
        }
        if (words[0] == "modes") {
            if (!beforeEvents) return ParseError{lineNumber, "modes must come before the first event"};
            if (words.size() < 2) return ParseError{lineNumber, "expected: modes WxH@FORMAT ..."};
            if (!modesGiven) script.displayModes.clear();
            modesGiven = true;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const auto mode = parseMode(words[i]);
                if (!mode)
                    return ParseError{lineNumber, "not a display mode: \"" + words[i] + "\" (WxH@FORMAT)"};
                script.displayModes.push_back(*mode);
            }
            continue;
        }

        const auto pass = parseNumber<std::uint32_t>(words[0]);
        if (!pass || *pass == 0) return ParseError{lineNumber, "unknown line: \"" + words[0] + "\""};
        if (words.size() < 2) return ParseError{lineNumber, "an event is missing after the pass number"};
        auto action = parseAction(words);
        if (auto* message = std::get_if<std::string>(&action)) return ParseError{lineNumber, *message};
        script.events.push_back(Event{*pass, std::get<EventAction>(action), lineNumber});
    }
    return script;
}

}  // namespace replay
