#include "core/LogFileOpen.h"

// The log lies in the player's own folders (the game folder or %LOCALAPPDATA%), where no other user plants
// links; text mode gives the CR LF line ends of Windows' text files.
std::FILE* openLogFile(const std::filesystem::path& file, bool empty) {
    return _wfopen(file.c_str(), empty ? L"w" : L"a");
}
