/*
 * Writes the guide to the keys as rows and as one line. The rows are made anew on each call from
 * the bindings passed in, so a key the player has changed shows the next time the guide is asked
 * for; the fixed keys are plain text here and have to be kept in step by hand.
 */
#include "game/menus/KeyGuide.h"

namespace {

// Joins the names with a comma, as in "A, Left"; an action without keys gives an empty text. Names
// are widened character by character, which suits plain ASCII.
std::wstring keysOf(const KeyBindings& bindings, KeyAction action) {
    std::wstring text;
    for (const std::uint8_t key : bindings.keysOf(action)) {
        const std::string_view name = keyName(key);
        text += (text.empty() ? L"" : L", ") + std::wstring(name.begin(), name.end());
    }
    return text;
}

}  // namespace

std::vector<KeyGuideRow> keyGuide(const KeyBindings& keys) {
    return {
        {keysOf(keys, KeyAction::RunLeft), L"run left"},
        {keysOf(keys, KeyAction::RunRight), L"run right"},
        {keysOf(keys, KeyAction::Jump), L"jump"},
        // Standing still, a strike does nothing: said here, where every new player looks.
        {L"left button, " + keysOf(keys, KeyAction::Strike), L"strike, while running or jumping"},
        {keysOf(keys, KeyAction::Pause), L"the in-game menu, and back"},
        {L"Up, Down, Tab, Shift+Tab", L"the menus: move the highlight"},
        {L"Return, Space, mouse", L"the menus: press a button"},
        {L"M", L"every sound off, and on again"},
        {L"F11, Alt+Enter", L"full screen, and back"},
        {L"Home, End", L"frame rate up, down"},
        {L"Shift+C", L"switch the cursor"},
        {L"Gamepad: d-pad, stick", L"run, d-pad Up jumps; menus: move"},
        {L"Gamepad: A", L"jump; menus: press"},
        {L"Gamepad: X, B", L"strike; menus: B goes back"},
        {L"Gamepad: Start", L"the in-game menu, and back"},
    };
}

std::wstring keyGuideLine(const KeyBindings& keys) {
    std::wstring line;
    // The separator goes before each row but the first, so the line neither starts nor ends with
    // one.
    for (const KeyGuideRow& row : keyGuide(keys))
        line += (line.empty() ? L"" : L" \u00b7 ") + row.keys + L": " + row.meaning;
    return line;
}
