/*
 * Runs the options screen: what its lines are, what choosing one does and what each one says. A
 * line is known by its index in optionLines, which is rebuilt on every call, and a button carries
 * that index as text. Choosing a key line only stores it in waitingLine; on a later call
 * handleOptionKeys passes the next suitable key to bindWaitingLine. The settings and the editing
 * state live in game.records, and a changed setting is saved at once.
 */
#include "game/menus/OptionsScreen.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "core/Game.h"
#include "core/GameInput.h"
#include "core/GameSound.h"
#include "game/records/PlayerRecords.h"
#include "gui/GameGui.h"

namespace {

constexpr int volumeStep = 10;
constexpr int keyA = 0x41, keyD = 0x44;  // the pad's d-pad comes as the run keys

// An index outside the list gives nothing, so the -1 that stands for "no line" can be passed in
// unchecked.
std::optional<OptionLine> lineAt(const Game& game, int line) {
    const std::vector<OptionLine> lines = optionLines(game);
    if (line < 0 || line >= static_cast<int>(lines.size())) return std::nullopt;
    return lines[static_cast<std::size_t>(line)];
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
    // The fallback only keeps the action defined if the waiting line is no longer in the list.
    const KeyAction action = lineAt(game, editing.waitingLine).value_or(OptionLine{OptionKind::Key}).action;
    KeyBindings& keys = game.records->settings.keys;
    const auto code = static_cast<std::uint8_t>(key);
    const std::wstring name = widened(keyName(code));
    // Asked before anything is bound, so a refused key leaves the bindings and the saved settings
    // as they were.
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
            // Relies on holderOf naming an action whenever the refusal is TakenByAnother.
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

// Points into the settings themselves, so writing through it changes the stored volume; null for a
// line that is no volume.
int* volumeOf(Game& game, OptionKind kind) {
    Settings& settings = game.records->settings;
    if (kind == OptionKind::SoundVolume) return &settings.soundVolume;
    if (kind == OptionKind::MusicVolume) return &settings.musicVolume;
    return nullptr;
}

// A volume moves to the next whole step up or down (95 goes to 100 or 90) and stops at its ends.
void stepVolume(Game& game, int& volume, int steps) {
    // Rounds down when going up and up when going down, so a value between steps moves to its
    // neighbour: 95 gives 9 + 1, so 100, or 10 - 1, so 90. A whole 90 goes to 100 or 80, and 100
    // stays at 100 when raised.
    const int from = steps > 0 ? volume / volumeStep : (volume + volumeStep - 1) / volumeStep;
    volume = std::clamp((from + steps) * volumeStep, 0, 100);
    applyVolumes(game);
    saveSettings(game);
}

// The line marked by the pointer or the keyboard's highlight, -1 when none is.
int markedLine(const Game& game) {
    const GuiScreen* screen = game.gui->screenAt(OptionsScreen);
    if (!screen) return -1;
    // The first marked button decides; if its command is no option text, the result is -1 as well.
    for (const auto& button : screen->buttons)
        if (button->mouseOver) return optionLineOf(button->command);
    return -1;
}

}  // namespace

std::vector<OptionLine> optionLines(const Game& game) {
    std::vector<OptionLine> lines;
    if (game.sound->hasDevice()) {
        lines.push_back({OptionKind::SoundVolume});
        lines.push_back({OptionKind::MusicVolume});
    } else {
        lines.push_back({OptionKind::NoSoundDevice});
    }
    if (!game.records || game.records->offersFullScreenAtStart)
        lines.push_back({OptionKind::FullScreenAtStart});
    // The cast needs the KeyAction values to run from 0 to keyActionCount - 1 without gaps.
    for (std::size_t i = 0; i < keyActionCount; ++i)
        lines.push_back({OptionKind::Key, static_cast<KeyAction>(i)});
    lines.push_back({OptionKind::DefaultKeys});
    return lines;
}

std::wstring optionCommand(int line) {
    return L"Option " + std::to_wstring(line + 1);
}

// Compares with the texts optionCommand makes instead of reading the number, so "Option 0" or
// "Option 01" gives -1. A line at or beyond maxOptionLines is not found, so that limit must cover
// the longest list.
int optionLineOf(const std::wstring& command) {
    for (int line = 0; line < maxOptionLines; ++line)
        if (command == optionCommand(line)) return line;
    return -1;
}

void chooseOptionLine(Game& game, int line) {
    const std::optional<OptionLine> chosen = game.records ? lineAt(game, line) : std::nullopt;
    if (!chosen) return;
    Settings& settings = game.records->settings;
    OptionsEditing& editing = game.records->options;
    // Cleared before the choice is looked at, so choosing any line gives up a key still being
    // waited for.
    editing.word.clear();
    editing.waitingLine = -1;
    switch (chosen->kind) {
        case OptionKind::SoundVolume:
        case OptionKind::MusicVolume:
            // Steps up only; stepVolume saves by itself, hence the return past the save below.
            stepVolume(game, *volumeOf(game, chosen->kind), 1);
            return;
        case OptionKind::NoSoundDevice:
            return;
        case OptionKind::FullScreenAtStart:
            settings.fullScreen = !settings.fullScreen;
            editing.word = L"Full screen from the next start.";
            break;
        case OptionKind::Key:
            editing.waitingLine = line;
            return;  // written once the key is chosen
        case OptionKind::DefaultKeys:
            settings.keys = KeyBindings();
            editing.word = L"Every key is as it first was.";
            break;
    }
    saveSettings(game);
}

// Has two modes: with no line waiting, left and right change the marked volume; with one waiting,
// the next key is taken for it. Used-up keys count as not pressed for whoever reads this input
// later in the frame, so this must run before those readers.
void handleOptionKeys(Game& game, GameInput& input) {
    if (!game.records) return;
    OptionsEditing& editing = game.records->options;
    auto useUp = [&](int key) { input.keyStates[static_cast<std::size_t>(key)].pressedThisFrame = false; };
    if (editing.waitingLine < 0) {
        auto pressed = [&](int key) {
            return input.keyStates[static_cast<std::size_t>(key)].pressedThisFrame;
        };
        const std::optional<OptionLine> marked = lineAt(game, markedLine(game));
        int* volume = marked ? volumeOf(game, marked->kind) : nullptr;
        // Left and right pressed in the same frame cancel out to 0.
        const int steps =
            (pressed(VK_RIGHT) || pressed(keyD) ? 1 : 0) - (pressed(VK_LEFT) || pressed(keyA) ? 1 : 0);
        if (volume && steps != 0) stepVolume(game, *volume, steps);
        // Used up even when the marked line is no volume.
        for (const int key : {VK_LEFT, VK_RIGHT, keyA, keyD}) useUp(key);
        return;
    }
    if (input.keyStates[VK_LBUTTON].pressedThisFrame) {
        editing.waitingLine = -1;  // a click gives the screen back to the mouse
        editing.word.clear();
        return;
    }
    // At most one key is taken per frame, the one with the lowest code: of Escape (0x1B) and A
    // (0x41) pressed together, Escape wins and the wait ends.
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
    // Includes Control and Alt, which cannot be chosen, so no key pressed during the wait also
    // steers the menu. The mouse buttons, codes 1 to 6, are left alone.
    for (int key = 7; key < 256; ++key) useUp(key);
}

// Empty without records or for an index past the list, so a caller may ask for more lines than
// there are.
std::wstring optionLineText(const Game& game, int line) {
    const std::optional<OptionLine> shown = game.records ? lineAt(game, line) : std::nullopt;
    if (!shown) return {};
    const Settings& settings = game.records->settings;
    switch (shown->kind) {
        case OptionKind::SoundVolume:
            return L"Sound volume: " + std::to_wstring(settings.soundVolume);
        case OptionKind::MusicVolume:
            return L"Music volume: " + std::to_wstring(settings.musicVolume);
        case OptionKind::NoSoundDevice:
            return L"No sound device";
        case OptionKind::FullScreenAtStart:
            return std::wstring(L"Full screen at start: ") + (settings.fullScreen ? L"yes" : L"no");
        case OptionKind::Key:
            // Only the waiting line shows the prompt in place of its keys.
            if (game.records->options.waitingLine == line)
                return actionTitle(shown->action) + L": press a key";
            return actionTitle(shown->action) + L": " + keysText(settings.keys.keysOf(shown->action));
        case OptionKind::DefaultKeys:
            return L"Default keys";
    }
    return {};
}
