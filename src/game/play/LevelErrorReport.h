#pragma once

#include <string>

class DebugLog;
class PassObservers;

// Tells the level designer why the level cannot be played: a message box with an OK button and the same
// words as a line of the debug log.
class LevelErrorReport {
public:
    LevelErrorReport(DebugLog& log, const PassObservers& observers) : log(log), observers(observers) {}
    void operator()(const std::wstring& text) const;

private:
    DebugLog& log;
    const PassObservers& observers;
};
