#pragma once

#include <fstream>
#include <string>
#include <string_view>

// The game's one log file. Opening empties an old log; a log that cannot be opened silently drops every
// write, so a read-only folder changes nothing in the game. Each message is flushed at once, so that a
// crash keeps everything written before it.
class DebugLog {
public:
    explicit DebugLog(const std::wstring& fileName);

    void write(std::wstring_view text);
    bool isOpen() const { return stream.is_open(); }
    // Nothing written yet: a first message need not start on a line of its own.
    bool isEmpty() const { return empty; }

    const std::wstring& fileName;

private:
    std::wofstream stream;
    bool empty = true;
};
