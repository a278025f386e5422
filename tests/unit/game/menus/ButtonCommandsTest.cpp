#include <gtest/gtest.h>

#include "game/menus/ButtonCommands.h"

// Every command's text names that command again, and the texts are those the buttons carry; a text of no
// command names none, whatever its case or spacing.
TEST(ButtonCommands, EachTextNamesItsCommandAndNoOther) {
    const std::pair<ButtonCommand, const wchar_t*> expected[] = {
        {ButtonCommand::Exit, L"Exit"},        {ButtonCommand::Start, L"Start"},
        {ButtonCommand::NewGame, L"New Game"}, {ButtonCommand::Controls, L"Controls"},
        {ButtonCommand::Help, L"Help"},        {ButtonCommand::About, L"About"},
        {ButtonCommand::Quit, L"Quit"},        {ButtonCommand::Options, L"Options"},
    };
    for (const auto& [command, text] : expected) {
        EXPECT_STREQ(commandText(command), text);
        EXPECT_EQ(commandNamed(text), command) << static_cast<int>(command);
    }
    for (const wchar_t* stray : {L"", L"exit", L"New  Game", L"Start ", L"options"})
        EXPECT_FALSE(commandNamed(stray).has_value());
}
