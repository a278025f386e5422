/*
 * Opens the player's files directly in their folders, handing the caller sole ownership of the
 * object.
 */
#include "platform/OpenPlayerFiles.h"

#include "platform/FolderPlayerFiles.h"

std::unique_ptr<PlayerFiles> openPlayerFiles(std::filesystem::path scoresFile,
                                             std::filesystem::path settingsFile) {
    return std::make_unique<FolderPlayerFiles>(std::move(scoresFile), std::move(settingsFile));
}
