#include "game/menus/OptionsScreen.h"

#include <windows.h>

#include "core/Game.h"
#include "core/GameInput.h"
#include "core/GameSound.h"
#include "game/records/PlayerRecords.h"

namespace {

constexpr int firstKeyLine = 3;

KeyAction actionOf(int line) {
    return static_cast<KeyAction>(line - firstKeyLine);
}

std::wstring widened(std::string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::wstring keysText(const std::vector<std::uint8_t>& keys) {
    std::wstring text;
    for (std::uint8_t key : keys) text += (text.empty() ? L"" : L", ") + widened(keyName(key));
    return text;
}

void applyVolumes(Game& game) {
    const Settings& settings = game.records->settings;
    game.sound->setEffectsVolume(settings.soundVolume);
    game.sound->setMusicVolume(settings.musicVolume);
}

// The mouse buttons and the keys that only go with others are no keys to choose.
bool isChoosable(int key) {
    return key > 6 && key != 0x11 && key != 0x12;  // not the mouse buttons, Control or Alt
}

void bindWaitingLine(Game& game, int key) {
    OptionsEditing& editing = game.records->options;
    const KeyAction action = actionOf(editing.waitingLine);
    KeyBindings& keys = game.records->settings.keys;
    const auto code = static_cast<std::uint8_t>(key);
    const std::wstring name = widened(keyName(code));
    const std::optional<KeyRefusal> refusal = keys.refusalOf(action, code);
    if (!refusal) {
        keys.bind(action, code);
        editing.word.clear();
        editing.waitingLine = -1;
        saveSettings(game);
        return;
    }
    // Still waiting, with the reason.
    switch (*refusal) {
        case KeyRefusal::TakenByAnother:
            editing.word =
                name + L" is taken by " + actionTitle(*keys.holderOf(code)) + L": choose another key.";
            break;
        case KeyRefusal::UsedByTheMenus:
            editing.word = name + L" is taken by the menus: choose another key.";
            break;
        case KeyRefusal::KeptForTheGame:
            editing.word = (name.empty() ? std::wstring(L"That key") : name) +
                           L" is kept for the game: choose another key.";
            break;
    }
}

}  // namespace

std::wstring optionCommand(int line) {
    return L"Option " + std::to_wstring(line + 1);
}

int optionLineOf(const std::wstring& command) {
    for (int line = 0; line < optionLineCount; ++line)
        if (command == optionCommand(line)) return line;
    return -1;
}

void chooseOptionLine(Game& game, int line) {
    if (!game.records || line < 0 || line >= optionLineCount) return;
    Settings& settings = game.records->settings;
    OptionsEditing& editing = game.records->options;
    editing.word.clear();
    editing.waitingLine = -1;
    if (line == 0 || line == 1) {
        int& volume = line == 0 ? settings.soundVolume : settings.musicVolume;
        volume = volume >= 100 ? 0 : (volume / 10 + 1) * 10;
        applyVolumes(game);
    } else if (line == 2) {
        settings.fullScreen = !settings.fullScreen;
        editing.word = L"Full screen from the next start.";
    } else {
        editing.waitingLine = line;
        return;  // written once the key is chosen
    }
    saveSettings(game);
}

void handleOptionKeys(Game& game, GameInput& input) {
    if (!game.records || game.records->options.waitingLine < 0) return;
    OptionsEditing& editing = game.records->options;
    if (input.keyStates[VK_LBUTTON].pressedThisFrame) {
        editing.waitingLine = -1;  // a click gives the screen back to the mouse
        editing.word.clear();
        return;
    }
    for (int key = 0; key < 256; ++key) {
        if (!input.keyStates[static_cast<std::size_t>(key)].pressedThisFrame || !isChoosable(key)) continue;
        if (key == VK_ESCAPE) {
            editing.waitingLine = -1;
            editing.word.clear();
        } else {
            bindWaitingLine(game, key);
        }
        break;
    }
    for (int key = 7; key < 256; ++key)
        input.keyStates[static_cast<std::size_t>(key)].pressedThisFrame = false;
}

std::wstring optionLineText(const Game& game, int line) {
    if (!game.records) return {};
    const Settings& settings = game.records->settings;
    switch (line) {
        case 0:
            return L"Sound volume: " + std::to_wstring(settings.soundVolume);
        case 1:
            return L"Music volume: " + std::to_wstring(settings.musicVolume);
        case 2:
            return std::wstring(L"Full screen at start: ") + (settings.fullScreen ? L"yes" : L"no");
        default:
            break;
    }
    if (line < firstKeyLine || line >= optionLineCount) return {};
    const KeyAction action = actionOf(line);
    if (game.records->options.waitingLine == line) return actionTitle(action) + L": press a key";
    return actionTitle(action) + L": " + keysText(settings.keys.keysOf(action));
}
