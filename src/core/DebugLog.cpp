#include "core/DebugLog.h"

#include <filesystem>

DebugLog::DebugLog(const std::wstring& logFileName) : fileName(logFileName) {
    // Text mode: line ends are those of the host's text files.
    stream.open(std::filesystem::path(fileName), std::ios::out | std::ios::trunc);
}

void DebugLog::write(std::wstring_view text) {
    if (!stream.is_open()) return;
    if (!text.empty()) empty = false;
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    stream.flush();
}
