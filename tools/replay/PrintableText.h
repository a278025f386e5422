#pragma once

#include <string>
#include <string_view>

namespace replay {

// The text with every byte outside printable ASCII written as \xNN, so that a script's bytes or a file name
// shown in a message cannot drive the terminal.
std::string printable(std::string_view text);

// The same in double quotes.
std::string inQuotes(std::string_view text);

}  // namespace replay
