#include "OutputPaths.h"

#include <system_error>

#include "PrintableText.h"

namespace replay {
namespace {

bool isInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::string* outputFileOf(EventAction& action) {
    if (auto* shot = std::get_if<ShotEvent>(&action)) return &shot->file;
    if (auto* dump = std::get_if<DumpEvent>(&action)) return &dump->file;
    if (auto* audio = std::get_if<AudioEvent>(&action)) return &audio->file;
    return nullptr;
}

}  // namespace

std::optional<ParseError> placeOutputs(Script& script, const std::filesystem::path& folder,
                                       bool allowOutside) {
    std::error_code failure;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, failure);
    if (failure) return ParseError{0, "the working folder cannot be resolved: " + failure.message()};
    for (Event& event : script.events) {
        std::string* file = outputFileOf(event.action);
        if (!file) continue;
        const std::filesystem::path given(*file);
        const std::filesystem::path placed = std::filesystem::weakly_canonical(base / given, failure);
        if (failure)
            return ParseError{event.line, inQuotes(*file) + " cannot be resolved: " + failure.message()};
        if (!allowOutside && (given.is_absolute() || !isInside(base, placed))) {
            return ParseError{event.line, inQuotes(*file) +
                                              " lies outside the folder the tool was started in "
                                              "(--allow-paths lets it)"};
        }
        *file = placed.string();
    }
    return std::nullopt;
}

}  // namespace replay
