#include "game/records/Settings.h"

#include <charconv>
#include <utility>

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::wstring asciiWidened(std::string_view text) {
    std::wstring wide;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        wide += byte >= 0x20 && byte < 0x7F ? static_cast<wchar_t>(c) : L'?';
    }
    return wide;
}

// A text of the file as the log shows it: its first bytes, and its length when that is not all of it, so
// that a runaway line never goes into the log whole.
std::wstring shownText(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown) return L"\"" + asciiWidened(text) + L"\"";
    return L"\"" + asciiWidened(text.substr(0, shown)) + L"...\" (" + std::to_wstring(text.size()) +
           L" bytes)";
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool parseVolume(std::string_view value, int& volume) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size() || parsed < 0 || parsed > 100)
        return false;
    volume = parsed;
    return true;
}

bool parseSwitch(std::string_view value, bool& on) {
    if (value == "yes" || value == "true" || value == "1") return on = true, true;
    if (value == "no" || value == "false" || value == "0") return on = false, true;
    return false;
}

// "A, Left": one or more key names. A name that is empty, unknown or not to be had for the action is left
// out and said; the names left are the line's keys, none when every one was refused.
std::vector<std::uint8_t> parseKeyNames(KeyAction action, std::string_view value, const std::wstring& where,
                                        std::vector<std::wstring>& refused) {
    std::vector<std::uint8_t> codes;
    while (true) {
        const std::size_t comma = value.find(',');
        const std::string_view name = trimmed(value.substr(0, comma));
        const std::optional<std::uint8_t> code = keyNamed(name);
        const bool usable =
            code && !isReservedKey(*code) && !(action == KeyAction::Pause && isMenuKey(*code));
        if (usable) {
            codes.push_back(*code);
        } else {
            refused.push_back(where + L"\"" + asciiWidened(name) + L"\" is no key for " +
                              asciiWidened(actionSettingName(action)) + L"; left out.");
        }
        if (comma == std::string_view::npos) break;
        value = value.substr(comma + 1);
    }
    return codes;
}

struct KeyLine {
    KeyAction action;
    std::vector<std::uint8_t> keys;
    std::wstring where;
    std::string value;
};

// The file's keys replace the defaults of their actions all at once, so that two actions may swap keys; a
// key that two actions would share stays with the first, and the second keeps the defaults no other holds.
void applyKeyLines(const std::vector<KeyLine>& lines, KeyBindings& keys,
                   std::vector<std::wstring>& problems) {
    const KeyBindings defaults;
    for (const KeyLine& line : lines) keys.setKeys(line.action, {});
    for (const KeyLine& line : lines) {
        bool shared = false;
        for (std::uint8_t key : line.keys) {
            const std::optional<KeyAction> holder = keys.holderOf(key);
            shared = shared || (holder && *holder != line.action);
        }
        if (!shared) {
            keys.setKeys(line.action, line.keys);
            continue;
        }
        problems.push_back(line.where + shownText(line.value) +
                           L" holds a key of another action; the default is kept.");
        std::vector<std::uint8_t> free;
        for (std::uint8_t key : defaults.keysOf(line.action))
            if (!keys.holderOf(key)) free.push_back(key);
        keys.setKeys(line.action, std::move(free));
    }
}

// An action the lines left without a key of its own gets all its defaults back, taken from whichever action
// held them; one that loses its last key so gets its own back in turn. The defaults of two actions never
// share a key, so each action is put back once at most and the walk ends.
void giveEveryActionAKey(KeyBindings& keys, std::vector<std::wstring>& problems) {
    const KeyBindings defaults;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < keyActionCount; ++i) {
            const auto action = static_cast<KeyAction>(i);
            if (!keys.keysOf(action).empty()) continue;  // Pause never is: Escape stays
            for (std::uint8_t key : defaults.keysOf(action)) {
                const std::optional<KeyAction> holder = keys.holderOf(key);
                if (!holder || *holder == action) continue;
                std::vector<std::uint8_t> left = keys.keysOf(*holder);
                std::erase(left, key);
                keys.setKeys(*holder, std::move(left));
            }
            keys.setKeys(action, defaults.keysOf(action));
            problems.push_back(L"Settings: " + asciiWidened(actionSettingName(action)) +
                               L" was left without a key; its default keys are kept.");
            changed = true;
        }
    }
}

std::string keysValue(const std::vector<std::uint8_t>& keys) {
    std::string text;
    for (std::uint8_t key : keys) text += (text.empty() ? "" : ", ") + std::string(keyName(key));
    return text;
}

}  // namespace

Settings parseSettings(std::string_view text, std::vector<std::wstring>& problems) {
    Settings settings;
    // Editors such as Notepad start a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<KeyLine> keyLines;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const std::wstring where = L"Settings line " + std::to_wstring(number) + L": ";
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(where + shownText(line) + L" is not \"key = value\"; ignored.");
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        bool known = true;
        bool good = false;
        if (key == "sound_volume") {
            good = parseVolume(value, settings.soundVolume);
        } else if (key == "music_volume") {
            good = parseVolume(value, settings.musicVolume);
        } else if (key == "full_screen") {
            good = parseSwitch(value, settings.fullScreen);
        } else {
            known = false;
            for (std::size_t i = 0; i < keyActionCount; ++i) {
                const auto action = static_cast<KeyAction>(i);
                if (key != actionSettingName(action)) continue;
                known = true;
                std::vector<std::wstring> refused;
                const auto keys = parseKeyNames(action, value, where, refused);
                good = !keys.empty();
                if (good) {
                    problems.insert(problems.end(), refused.begin(), refused.end());
                    keyLines.push_back({action, keys, where, std::string(value)});
                }
            }
        }
        if (!known) {
            problems.push_back(where + L"unknown key " + shownText(key) + L"; ignored.");
        } else if (!good) {
            problems.push_back(where + shownText(value) + L" is not a value for " + asciiWidened(key) +
                               L"; the default is kept.");
        }
    }
    applyKeyLines(keyLines, settings.keys, problems);
    giveEveryActionAKey(settings.keys, problems);
    return settings;
}

namespace {

// Every setting's name and value as a line of the file gives them, in the order a new file lists them.
std::vector<std::pair<std::string, std::string>> settingLines(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> lines = {
        {"sound_volume", std::to_string(settings.soundVolume)},
        {"music_volume", std::to_string(settings.musicVolume)},
        {"full_screen", settings.fullScreen ? "yes" : "no"}};
    for (std::size_t i = 0; i < keyActionCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        lines.emplace_back(actionSettingName(action), keysValue(settings.keys.keysOf(action)));
    }
    return lines;
}

// The key of a "key = value" line, or empty for any other line.
std::string_view keyOfLine(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return {};
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(0, equals));
}

}  // namespace

std::string formatSettings(const Settings& settings) {
    std::string text =
        "# Kivarro settings: key = value. Volumes 0 to 100; keys by name, several with commas.\n";
    for (const auto& [key, value] : settingLines(settings)) text += key + " = " + value + "\n";
    return text;
}

std::string rewriteSettings(std::string_view text, const Settings& before, const Settings& now) {
    const auto wasLines = settingLines(before);
    const auto nowLines = settingLines(now);
    std::vector<std::pair<std::string, std::string>> changed;
    for (std::size_t i = 0; i < nowLines.size(); ++i)
        if (nowLines[i] != wasLines[i]) changed.push_back(nowLines[i]);

    std::string result;
    if (text.starts_with(byteOrderMark)) {
        result += byteOrderMark;
        text.remove_prefix(byteOrderMark.size());
    }
    const std::string lineEnd = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::vector<bool> written(changed.size(), false);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        const std::string_view key = keyOfLine(line);
        std::size_t which = 0;
        while (which < changed.size() && (key.empty() || changed[which].first != key)) ++which;
        if (which == changed.size()) {
            result += line;
            continue;
        }
        result += changed[which].first + " = " + changed[which].second;
        result += line.ends_with("\r\n") ? "\r\n" : line.ends_with('\n') ? "\n" : "";
        written[which] = true;
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (written[i]) continue;
        if (!result.empty() && !result.ends_with('\n')) result += lineEnd;
        result += changed[i].first + " = " + changed[i].second + lineEnd;
    }
    return result;
}
