#include "game/records/Settings.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::wstring asciiWidened(std::string_view text) {
    std::wstring wide;
    for (char c : text) wide += static_cast<unsigned char>(c) < 0x80 ? static_cast<wchar_t>(c) : L'?';
    return wide;
}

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
        problems.push_back(line.where + L"\"" + asciiWidened(line.value) +
                           L"\" holds a key of another action; the default is kept.");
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
    std::vector<KeyLine> keyLines;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const std::wstring where = L"Settings line " + std::to_wstring(number) + L": ";
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(where + L"\"" + asciiWidened(line) + L"\" is not \"key = value\"; ignored.");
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
            problems.push_back(where + L"unknown key \"" + asciiWidened(key) + L"\"; ignored.");
        } else if (!good) {
            problems.push_back(where + L"\"" + asciiWidened(value) + L"\" is not a value for " +
                               asciiWidened(key) + L"; the default is kept.");
        }
    }
    applyKeyLines(keyLines, settings.keys, problems);
    giveEveryActionAKey(settings.keys, problems);
    return settings;
}

std::string formatSettings(const Settings& settings) {
    std::string text =
        "# Kivarro settings: key = value. Volumes 0 to 100; keys by name, several with commas.\n";
    text += "sound_volume = " + std::to_string(settings.soundVolume) + "\n";
    text += "music_volume = " + std::to_string(settings.musicVolume) + "\n";
    text += std::string("full_screen = ") + (settings.fullScreen ? "yes" : "no") + "\n";
    for (std::size_t i = 0; i < keyActionCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        text +=
            std::string(actionSettingName(action)) + " = " + keysValue(settings.keys.keysOf(action)) + "\n";
    }
    return text;
}
