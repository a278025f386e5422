#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// The game's one log file, in UTF-8. Opening empties an old log; a log that cannot be opened (none named,
// a read-only folder, a symbolic link in its place) silently drops every write, so that changes nothing in
// the game. Each message is flushed at once, so that a crash keeps everything written before it.
class DebugLog {
public:
    explicit DebugLog(const std::wstring& fileName);

    void write(std::wstring_view text);
    bool isOpen() const { return stream != nullptr; }
    // Nothing written yet: a first message need not start on a line of its own.
    bool isEmpty() const { return empty; }

    const std::wstring& fileName;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> stream;
    bool empty = true;
};
