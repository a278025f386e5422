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

// Escape always pauses in play, as do a focus loss and the pad's Start, which are sent as Escape: a pause key
// of the player's goes beside it, so no binding can leave a player without a way to stop the game.
inline constexpr std::uint8_t alwaysPauseKey = 0x1B;

// Why a key cannot be set for an action.
enum class KeyRefusal {
    KeptForTheGame,  // the frame rate, the cursor and sound switches, or a key without a name
    TakenByAnother,  // another action holds it
    UsedByTheMenus,  // Pause only: a key the in-game menu reads would resume instead of doing its job
};

// The keys of each action, by Win32 virtual-key code. The defaults are the game's first keys, with J to
// strike beside the left mouse button; a key the player sets replaces the action's keys (for Pause, the key
// beside Escape). No action is ever without a key.
class KeyBindings {
public:
    KeyBindings();

    const std::vector<std::uint8_t>& keysOf(KeyAction action) const { return keys[index(action)]; }
    // The action that holds a key, if any.
    std::optional<KeyAction> holderOf(std::uint8_t key) const;
    // What stands against setting the key for the action, if anything.
    std::optional<KeyRefusal> refusalOf(KeyAction action, std::uint8_t key) const;
    // Sets the action's key; false, and nothing changed, when refusalOf says why not.
    bool bind(KeyAction action, std::uint8_t key);
    // Replaces the action's keys as they stand; Pause keeps Escape first whatever it is given.
    void setKeys(KeyAction action, std::vector<std::uint8_t> newKeys);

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
// Keys the menus read to move and press (Up, Down, Tab, Enter, Space).
bool isMenuKey(std::uint8_t key);
