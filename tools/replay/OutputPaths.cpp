/*
 * Rewrites the output file names inside a parsed script to the full paths they will really be
 * written to, and turns down those that land outside the given folder. placeOutputs resolves the
 * folder, then takes each event that names a file through landingOf, which follows the links, and
 * isInside, which compares the result with the folder. The first failure ends the walk and goes
 * back as a ParseError; names before it have already been replaced.
 */
#include "OutputPaths.h"

#include <system_error>

#include "PrintableText.h"

namespace replay {
namespace {

// The comparison goes name by name, not by characters: seen from /a/b, /a/b/c.bmp is c.bmp and
// inside, /a/bc is ../bc and outside. The folder itself comes out as "." and does not count.
bool isInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// Where a file written at `path` lands. weakly_canonical follows every link up to the first missing name,
// but a link whose target is missing is such a name, and opening it would create its target: it is
// followed here by hand. None for a loop of links.
std::optional<std::filesystem::path> landingOf(std::filesystem::path path, std::error_code& failure) {
    for (int links = 0; links < 40; ++links) {
        path = std::filesystem::weakly_canonical(path, failure);
        if (failure) return std::nullopt;
        std::filesystem::path prefix;
        std::optional<std::filesystem::path> next;
        for (const std::filesystem::path& part : path) {
            prefix /= part;
            const std::filesystem::file_status kind = std::filesystem::symlink_status(prefix, failure);
            // A missing name can come with the error code set too, so this test has to stand
            // before the one for failure.
            if (kind.type() == std::filesystem::file_type::not_found) break;
            if (failure) return std::nullopt;
            if (!std::filesystem::is_symlink(kind)) continue;
            std::filesystem::path target = std::filesystem::read_symlink(prefix, failure);
            if (failure) return std::nullopt;
            // A relative target counts from the link's own folder, an absolute one replaces it.
            // With /w/out a link to /t, /w/out/a.bmp goes on as /t/a.bmp.
            next = prefix.parent_path() / target;
            if (prefix != path) *next /= path.lexically_relative(prefix);
            break;
        }
        if (!next) {
            failure.clear();
            return path;
        }
        path = *next;
    }
    failure = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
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
        const std::optional<std::filesystem::path> landing = landingOf(base / given, failure);
        if (!landing)
            return ParseError{event.line, inQuotes(*file) + " cannot be resolved: " + failure.message()};
        // An absolute name is refused even when it points into the folder.
        if (!allowOutside && (given.is_absolute() || !isInside(base, *landing))) {
            return ParseError{event.line, inQuotes(*file) +
                                              " lies outside the folder the tool was started in "
                                              "(--allow-paths lets it)"};
        }
        *file = landing->string();
    }
    return std::nullopt;
}

}  // namespace replay
