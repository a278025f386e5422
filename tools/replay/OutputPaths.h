#pragma once

#include <filesystem>
#include <optional>

#include "ReplayScript.h"

namespace replay {

// The script's shot and dump files, each resolved to where it lands in FOLDER ('..' and symbolic links
// followed, a link whose target is missing too), so that later changes of the working folder do not move them. A file that is absolute or lands
// outside FOLDER is refused with its line, unless outside files are allowed.
std::optional<ParseError> placeOutputs(Script& script, const std::filesystem::path& folder,
                                       bool allowOutside);

}  // namespace replay
