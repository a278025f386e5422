#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a key of one's own can be set for.
enum class KeyAction { RunLeft, RunRight, Jump, Strike, Pause };
constexpr std::size_t keyActionCount = 5;

// The keys of each action, by Win32 virtual-key code. The defaults are the game's first keys, with J to
// strike beside the left mouse button; a key the player sets replaces the action's keys.
class KeyBindings {
public:
    KeyBindings();

    const std::vector<std::uint8_t>& keysOf(KeyAction action) const { return keys[index(action)]; }
    // The action that holds a key, if any.
    std::optional<KeyAction> holderOf(std::uint8_t key) const;
    // Sets the action's key; refused (false) when another action holds it or the key is kept for the
    // game's own use (the frame rate, the cursor and sound switches).
    bool bind(KeyAction action, std::uint8_t key);
    void setKeys(KeyAction action, std::vector<std::uint8_t> newKeys) {
        keys[index(action)] = std::move(newKeys);
    }

    bool operator==(const KeyBindings&) const = default;

private:
    static std::size_t index(KeyAction action) { return static_cast<std::size_t>(action); }
    std::array<std::vector<std::uint8_t>, keyActionCount> keys;
};

// "Run left", as the options screen shows it; "run_left", as the settings file writes it.
std::wstring actionTitle(KeyAction action);
std::string_view actionSettingName(KeyAction action);

// A key's name by what it is ("A", "Left", "Space"); the names the settings file and the options screen
// use. Empty for a key without a name here, which cannot be bound.
std::string_view keyName(std::uint8_t key);
std::optional<std::uint8_t> keyNamed(std::string_view name);
// Keys the game keeps for itself: the frame rate (Home, End), the cursor switch's Shift and the sound
// switch (M).
bool isReservedKey(std::uint8_t key);
