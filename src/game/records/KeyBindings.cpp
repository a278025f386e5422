/*
 * Keeps a list of Win32 key codes for each action and translates between keys and their names.
 * bind asks refusalOf, which weighs reserved, nameless, already held and menu keys, and only then
 * stores the key through setKeys. setKeys makes no such test, so whoever calls it directly must
 * settle conflicts first. keyName is the one source of key names: keyNamed searches through it, so
 * the two directions cannot disagree.
 */
#include "game/records/KeyBindings.h"

#include <algorithm>

namespace {

struct NamedKey {
    std::uint8_t code;
    std::string_view name;
};

// Letters and digits are their own codes in Win32; the rest by their VK_ values.
constexpr NamedKey otherKeys[] = {
    {0x08, "Backspace"}, {0x09, "Tab"},    {0x0D, "Enter"},  {0x10, "Shift"},  {0x11, "Control"},
    {0x12, "Alt"},       {0x1B, "Escape"}, {0x20, "Space"},  {0x21, "PageUp"}, {0x22, "PageDown"},
    {0x23, "End"},       {0x24, "Home"},   {0x25, "Left"},   {0x26, "Up"},     {0x27, "Right"},
    {0x28, "Down"},      {0x2D, "Insert"}, {0x2E, "Delete"},
};

std::string_view letterOrDigitName(std::uint8_t key) {
    static constexpr std::string_view names = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (key >= '0' && key <= '9') return names.substr(key - '0', 1);
    // Letters follow the ten digits: 'C' gives 10 + 67 - 65 = 12, the place of "C".
    if (key >= 'A' && key <= 'Z') return names.substr(10 + key - 'A', 1);
    return {};
}

}  // namespace

KeyBindings::KeyBindings() {
    keys[index(KeyAction::RunLeft)] = {'A', 0x25};
    keys[index(KeyAction::RunRight)] = {'D', 0x27};
    keys[index(KeyAction::Jump)] = {0x20, 'W', 0x26};
    keys[index(KeyAction::Strike)] = {'J'};
    keys[index(KeyAction::Pause)] = {alwaysPauseKey};
}

// Should two actions hold the same key, the one earlier in KeyAction is returned.
std::optional<KeyAction> KeyBindings::holderOf(std::uint8_t key) const {
    for (std::size_t i = 0; i < keyActionCount; ++i)
        if (std::find(keys[i].begin(), keys[i].end(), key) != keys[i].end()) return static_cast<KeyAction>(i);
    return std::nullopt;
}

std::optional<KeyRefusal> KeyBindings::refusalOf(KeyAction action, std::uint8_t key) const {
    if (isReservedKey(key) || keyName(key).empty()) return KeyRefusal::KeptForTheGame;
    const std::optional<KeyAction> holder = holderOf(key);
    // A key the action already holds is no conflict, so setting it again is allowed.
    if (holder && *holder != action) return KeyRefusal::TakenByAnother;
    // Space for Pause is TakenByAnother while Jump holds it, and UsedByTheMenus once Jump has let
    // it go.
    if (action == KeyAction::Pause && isMenuKey(key)) return KeyRefusal::UsedByTheMenus;
    return std::nullopt;
}

bool KeyBindings::bind(KeyAction action, std::uint8_t key) {
    // The optional tests true for any refusal, even the enumerator whose value is 0.
    if (refusalOf(action, key)) return false;
    setKeys(action, {key});
    return true;
}

void KeyBindings::setKeys(KeyAction action, std::vector<std::uint8_t> newKeys) {
    if (action == KeyAction::Pause) {
        // Erasing before inserting leaves Escape in the list exactly once, in front: {'P', 0x1B}
        // becomes {0x1B, 'P'}, and an empty list becomes {0x1B}.
        std::erase(newKeys, alwaysPauseKey);
        newKeys.insert(newKeys.begin(), alwaysPauseKey);
    }
    keys[index(action)] = std::move(newKeys);
}

std::wstring actionTitle(KeyAction action) {
    switch (action) {
        case KeyAction::RunLeft:
            return L"Run left";
        case KeyAction::RunRight:
            return L"Run right";
        case KeyAction::Jump:
            return L"Jump";
        case KeyAction::Strike:
            return L"Strike";
        case KeyAction::Pause:
            return L"Pause";
    }
    return {};
}

std::string_view actionSettingName(KeyAction action) {
    switch (action) {
        case KeyAction::RunLeft:
            return "run_left";
        case KeyAction::RunRight:
            return "run_right";
        case KeyAction::Jump:
            return "jump";
        case KeyAction::Strike:
            return "strike";
        case KeyAction::Pause:
            return "pause";
    }
    return {};
}

std::string_view keyName(std::uint8_t key) {
    if (const std::string_view name = letterOrDigitName(key); !name.empty()) return name;
    for (const NamedKey& named : otherKeys)
        if (named.code == key) return named.name;
    return {};
}

std::optional<std::uint8_t> keyNamed(std::string_view name) {
    if (name.empty()) return std::nullopt;  // the keys without a name are not named by nothing
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop. Names must match exactly: "Left" gives 0x25, "left" nothing.
    for (int code = 1; code < 256; ++code)
        if (keyName(static_cast<std::uint8_t>(code)) == name) return static_cast<std::uint8_t>(code);
    return std::nullopt;
}

bool isReservedKey(std::uint8_t key) {
    return key == 0x23 || key == 0x24 || key == 0x10 || key == 'M';
}

// refusalOf asks this for Pause alone, which is why Jump can hold Space and Up.
bool isMenuKey(std::uint8_t key) {
    return key == 0x26 || key == 0x28 || key == 0x09 || key == 0x0D || key == 0x20;
}
