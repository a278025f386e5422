/*
 * Translates between commands and button texts by searching one table in both directions, so the
 * two cannot disagree.
 */
#include "game/menus/ButtonCommands.h"

#include <array>
#include <utility>

namespace {
// The size must equal the number of rows: a spare element would pair Exit with a null text, which
// commandNamed must not compare.
constexpr std::array<std::pair<ButtonCommand, const wchar_t*>, 8> commandTexts = {{
    {ButtonCommand::Exit, L"Exit"},
    {ButtonCommand::Start, L"Start"},
    {ButtonCommand::NewGame, L"New Game"},
    {ButtonCommand::Controls, L"Controls"},
    {ButtonCommand::Help, L"Help"},
    {ButtonCommand::About, L"About"},
    {ButtonCommand::Quit, L"Quit"},
    {ButtonCommand::Options, L"Options"},
}};
}  // namespace

const wchar_t* commandText(ButtonCommand command) {
    for (const auto& [named, text] : commandTexts)
        if (named == command) return text;
    return L"";
}

// The match is exact, case included: "start" names no command.
std::optional<ButtonCommand> commandNamed(std::wstring_view text) {
    for (const auto& [command, named] : commandTexts)
        if (text == named) return command;
    return std::nullopt;
}
