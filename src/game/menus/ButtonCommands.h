#pragma once

#include <optional>
#include <string_view>

// What a button does. A button carries its command as text; the button handler turns the text into one of
// these where it receives it, and the menus name their buttons' texts through commandText.
enum class ButtonCommand { Exit, Start, NewGame, Controls, Help, About, Quit, Options };

// The text a button of that command carries.
const wchar_t* commandText(ButtonCommand command);
// The command a button's text names; none for a text of no command.
std::optional<ButtonCommand> commandNamed(std::wstring_view text);
