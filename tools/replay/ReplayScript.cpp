/*
 * Turns the text of a replay script into a Script, or into a ParseError for the first line it
 * cannot accept. parseScript cuts the text into lines and hands them in order to one Parser, which
 * gathers the result in its script member. A line's first word picks a settings handler; any other
 * line goes to eventLine, which finds the event's name in the table of ScriptEvents and lets that
 * entry read the remaining words. The settings handlers refuse to work once an event is stored.
 * The event parsers in turn call back here to resolve key names.
 */
#include "ReplayScript.h"

#include <d3d9.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "PrintableText.h"
#include "ScriptEvents.h"

namespace replay {
namespace {

using detail::parseNumber;
using detail::Words;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// modesLine's error text spells this limit out as 16384, so the two change together.
constexpr unsigned maxModeSide = 16384;

// The display formats an adapter may list.
bool isDisplayFormat(int format) {
    // As numbers these are 20 to 25, 35 and 41, the list modesLine prints when it refuses a mode;
    // a format added here belongs in that message too.
    static constexpr D3DFORMAT formats[] = {D3DFMT_R8G8B8,      D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8,
                                            D3DFMT_R5G6B5,      D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5,
                                            D3DFMT_A2R10G10B10, D3DFMT_P8};
    return std::find(std::begin(formats), std::end(formats), format) != std::end(formats);
}

// "1024x768@22", refresh rate 60.
std::optional<compat::testing::DisplayMode> parseMode(const std::string& word) {
    const auto x = word.find('x');
    const auto at = word.find('@');
    // The last test keeps the length at - x - 1 from wrapping below zero. In 1024x768@22, x is 4
    // and at is 8, so the height is the 3 characters from index 5 and the format starts at index
    // 9.
    if (x == std::string::npos || at == std::string::npos || at < x) return std::nullopt;
    const auto width = parseNumber<unsigned>(word.substr(0, x));
    const auto height = parseNumber<unsigned>(word.substr(x + 1, at - x - 1));
    const auto format = parseNumber<int>(word.substr(at + 1));
    if (!width || !height || !format) return std::nullopt;
    if (*width == 0 || *height == 0 || *width > maxModeSide || *height > maxModeSide) return std::nullopt;
    if (!isDisplayFormat(*format)) return std::nullopt;
    return compat::testing::DisplayMode{*width, *height, 60, *format};
}

bool isControlCharacter(char c) {
    // Plain char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and count as
    // below 0x20. As unsigned it is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

// The words of a line, its comment cut off: `#` starts one at the start of the line or after a space, so that
// a file name may hold `#`.
Words wordsOf(std::string_view line) {
    Words words;
    std::string word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            // A run of blanks finds word empty and adds nothing, so no word in the result is
            // empty. The clear() after the move puts the string back into a known state.
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        // `shot a#1.bmp` keeps its file name, since word already holds `a` when the `#` comes;
        // `shot #1.bmp` loses it.
        if (c == '#' && word.empty()) break;
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

bool looksLikeANumber(const std::string& word) {
    // Signs count as the start of a number so that `-5 stop` is told the range of pass numbers
    // instead of being called an unknown line.
    return (word[0] >= '0' && word[0] <= '9') || word[0] == '-' || word[0] == '+';
}

// The lines of the text, a trailing carriage return cut from each.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty lines are kept so that line numbers stay right, but a final newline adds no line:
    // "a\n\nb\n" gives a, an empty line and b. The views point into the caller's text, which must
    // outlive them.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Holds what carries over from line to line. After an error the script may be half filled, and
// parseScript then drops it with the parser.
class Parser {
public:
    std::optional<ParseError> line(int number, std::string_view text) {
        lineNumber = number;
        // This looks at the raw line before its comment is cut, so a control character inside a
        // comment is refused too.
        if (std::any_of(text.begin(), text.end(), isControlCharacter))
            return error("a control character in the line: " + inQuotes(text));
        const Words words = wordsOf(text);
        if (words.empty()) return std::nullopt;
        // As the first word, `clock` sets the starting calendar time; the one in `5 clock 100` is
        // an event and goes through eventLine.
        if (words[0] == "clock") return clockLine(words);
        if (words[0] == "modes") return modesLine(words);
        if (words[0] == "unanswered") return unansweredLine(words);
        if (words[0] == "sound") return soundLine(words);
        return eventLine(words);
    }

    Script script;

private:
    ParseError error(std::string message) const { return ParseError{lineNumber, std::move(message)}; }

    std::optional<ParseError> clockLine(const Words& words) {
        const auto seconds = words.size() == 2 ? parseNumber<long long>(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0) return error("expected: clock SECONDS");
        if (!script.events.empty()) return error("clock must come before the first event");
        // A second clock line before the first event overwrites this value.
        script.calendarSeconds = static_cast<std::time_t>(*seconds);
        return std::nullopt;
    }

    std::optional<ParseError> soundLine(const Words& words) {
        if (words.size() != 2 || words[1] != "none") return error("expected: sound none");
        if (!script.events.empty()) return error("sound must come before the first event");
        script.soundDevice = false;
        return std::nullopt;
    }

    std::optional<ParseError> modesLine(const Words& words) {
        if (!script.events.empty()) return error("modes must come before the first event");
        if (words.size() < 2) return error("expected: modes WxH@FORMAT ...");
        // The first modes line replaces the default mode; later ones find modesGiven set and add
        // to the list.
        if (!modesGiven) script.displayModes.clear();
        modesGiven = true;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto mode = parseMode(words[i]);
            if (!mode) {
                return error("not a display mode: " + inQuotes(words[i]) +
                             " (WxH@FORMAT, sides 1..16384, FORMAT 20 21 22 23 24 25 35 or 41)");
            }
            script.displayModes.push_back(*mode);
        }
        return std::nullopt;
    }

    std::optional<ParseError> unansweredLine(const Words& words) {
        static const std::map<std::string, Unanswered> rules{
            {"no", Unanswered::No}, {"yes", Unanswered::Yes}, {"random", Unanswered::Random}};
        // A wrong number of words becomes end(), so it gets the same error as an unknown rule.
        const auto found = words.size() == 2 ? rules.find(words[1]) : rules.end();
        if (found == rules.end()) return error("expected: unanswered no|yes|random");
        if (!script.events.empty()) return error("unanswered must come before the first event");
        script.unanswered = found->second;
        return std::nullopt;
    }

    std::optional<ParseError> eventLine(const Words& words) {
        if (!looksLikeANumber(words[0])) return error("unknown line: " + inQuotes(words[0]));
        const auto pass = parseNumber<std::uint32_t>(words[0]);
        if (!pass || *pass == 0 || *pass > maxPass)
            return error("a pass number is 1 ... " + std::to_string(maxPass) + ": " + inQuotes(words[0]));
        if (words.size() < 2) return error("an event is missing after the pass number");
        const detail::EventSyntax* syntax = detail::eventSyntaxNamed(words[1]);
        if (!syntax) return error("unknown event " + inQuotes(words[1]));
        // The parser gets what follows the event's name: LEFT and down for `12 key LEFT down`, an
        // empty list for `12 stop`. The size check above keeps begin() + 2 within the words.
        auto action = syntax->parse(Words(words.begin() + 2, words.end()));
        if (auto* message = std::get_if<std::string>(&action)) return error(*message);
        script.events.push_back(Event{*pass, std::get<EventAction>(std::move(action)), lineNumber});
        return std::nullopt;
    }

    int lineNumber = 0;
    bool modesGiven = false;
};

}  // namespace

std::optional<int> virtualKeyNamed(const std::string& name) {
    static const std::map<std::string, int> names{{"A", 'A'},          {"D", 'D'},
                                                  {"W", 'W'},          {"C", 'C'},
                                                  {"M", 'M'},          {"LEFT", VK_LEFT},
                                                  {"RIGHT", VK_RIGHT}, {"UP", VK_UP},
                                                  {"SPACE", VK_SPACE}, {"ESCAPE", VK_ESCAPE},
                                                  {"SHIFT", VK_SHIFT}, {"HOME", VK_HOME},
                                                  {"END", VK_END},     {"DOWN", VK_DOWN},
                                                  {"TAB", VK_TAB},     {"RETURN", VK_RETURN}};
    // Names are tried first, then single capitals, then numbers. A digit is thus a code and not a
    // key: `5` gives code 5, while the 5 key has code 53.
    if (auto found = names.find(name); found != names.end()) return found->second;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];  // a letter is its own code
    const auto number = parseNumber<int>(name);
    if (number && *number >= 0 && *number <= 255) return number;
    return std::nullopt;
}

std::variant<Script, ParseError> parseScript(const std::string& text) {
    std::string_view rest(text);
    // Left in place, the mark would stick to the first word, and even a `#` there would no longer
    // start a comment.
    if (rest.starts_with(byteOrderMark)) rest.remove_prefix(byteOrderMark.size());
    Parser parser;
    int lineNumber = 0;
    for (const std::string_view line : linesOf(rest)) {
        if (auto error = parser.line(++lineNumber, line)) return *error;
    }
    // script is a member, so without std::move it would be copied into the variant.
    return std::move(parser.script);
}

std::vector<LineHelp> scriptLineHelp() {
    std::vector<LineHelp> help{
        {"# TEXT", "a comment, at the start of a line or after a space, to the end of the line"},
        {"clock SECONDS",
         "the calendar time the game reads (it seeds the snowball speeds); before any event"},
        {"modes WxH@FORMAT ...",
         "the adapter's display modes, FORMAT a D3DFORMAT number (22 is X8R8G8B8); before any event"},
        {"unanswered no|yes|random",
         "how boxes with no answer scripted are answered, which is then no problem; before any event"},
        {"sound none", "the game finds no audio device, as where it was recorded; before any event"}};
    // Event help comes from the table that eventLine looks names up in, so a new entry shows up
    // here by itself; the settings lines above must be kept in step with Parser::line by hand.
    for (const detail::EventSyntax& syntax : detail::eventSyntaxes()) {
        for (const LineHelp& form : syntax.help) help.push_back({"N " + form.form, form.meaning});
    }
    return help;
}

}  // namespace replay
