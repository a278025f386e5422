#pragma once

#include <filesystem>

class Game;

// The main loop with the play recorded to the file: 0, or 1 when the files cannot be written, which is told
// on stderr and in the log.
int runRecorded(Game& game, const std::filesystem::path& scriptFile);
