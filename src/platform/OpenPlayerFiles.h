#pragma once

#include <filesystem>
#include <memory>

#include "core/PlayerFiles.h"

// The store of the player's best scores and settings at these paths, ready to be read: files on disk on a
// desktop; in the browser the same files, loaded from the browser's storage first and handed back to it
// after each change. One per platform.
std::unique_ptr<PlayerFiles> openPlayerFiles(std::filesystem::path scoresFile,
                                             std::filesystem::path settingsFile);
