/*
 * Appends messages as UTF-8 to a file opened once, at construction.
 */
#include "core/DebugLog.h"

#include "core/LogFileOpen.h"
#include "core/Utf8.h"
#include "core/WidePath.h"

// fileName is a reference to the caller's string, which must outlive the log.
DebugLog::DebugLog(const std::wstring& logFileName) : fileName(logFileName) {
    if (!fileName.empty()) stream.reset(openLogFile(pathFromWide(fileName), true));
}

void DebugLog::write(std::wstring_view text) {
    if (!stream) return;
    if (!text.empty()) empty = false;
    const std::string bytes = utf8Of(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    std::fflush(stream.get());
}
