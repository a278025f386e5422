#pragma once

#include <string>
#include <vector>

// Every picture the game reads, as the game's loading code names them.
std::vector<std::string> expectedPicturePaths();
