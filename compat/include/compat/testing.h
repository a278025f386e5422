// How a test or the replay tool drives the platform layer: the host mode, and in headless mode the
// scripted answers and injected conditions that stand in for a player and a machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace compat {

enum class HostMode { Window, Headless };

// Chosen by the process that starts the game, before start-up; window mode is the default.
void setHostMode(HostMode mode);
HostMode hostMode();

namespace testing {

// Back to a fresh headless machine: no scripted answers, no recorded boxes, default conditions.
void resetAll();

// --- Message boxes ---------------------------------------------------------------------------------
struct ShownMessageBox {
    std::wstring caption;
    std::wstring text;
    unsigned style = 0;
    int answer = 0;  // IDYES, IDNO or IDOK
};

// Answers for the next boxes, in order (IDYES, IDNO, IDOK).
void scriptMessageBoxAnswer(int answer);
std::size_t pendingMessageBoxAnswers();
// Every box shown since the last reset, with the answer it got.
const std::vector<ShownMessageBox>& shownMessageBoxes();
// Called when a box comes with no answer scripted; the default prints the box and aborts the process, so a
// test never waits for a player who is not there. The box then answers what the handler returns.
void setUnscriptedMessageBoxHandler(std::function<int(const ShownMessageBox&)> handler);

// --- Keys and mouse buttons ------------------------------------------------------------------------
// GetAsyncKeyState reports the key (a virtual-key code, mouse buttons included) as held while it is down.
void setKeyDown(int virtualKey, bool down);

}  // namespace testing
}  // namespace compat
