#pragma once

#include <string>
#include <string_view>

namespace replay {

// The text with every byte outside printable ASCII written as \xNN, so that a script's bytes or a file name
// shown in a message cannot drive the terminal.
std::string printable(std::string_view text);

// The same in double quotes; of a long text only its first 120 bytes, then its length.
std::string inQuotes(std::string_view text);

}  // namespace replay
