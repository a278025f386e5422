// The events a script line may name after its pass number. A new kind of line is one entry of the table in
// ScriptEvents.cpp, one alternative of EventAction, and its branch in Replay::applyInputs.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ReplayScript.h"

namespace replay::detail {

using Words = std::vector<std::string>;

struct EventSyntax {
    std::string name;
    std::vector<LineHelp> help;  // forms without the leading pass number
    // The event of the words after the name, or what is wrong with them.
    std::variant<EventAction, std::string> (*parse)(const Words& arguments);
};

// In the order --help lists them.
const std::vector<EventSyntax>& eventSyntaxes();
const EventSyntax* eventSyntaxNamed(const std::string& name);

// The whole word as a decimal number, or nothing.
template <typename Number>
std::optional<Number> parseNumber(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace replay::detail
