#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameInput.h"
#include "core/GameOS.h"
#include "core/GameTimer.h"

// Records the order of the main loop's calls across the fakes.
using CallLog = std::vector<std::string>;

class FakeOS : public GameOS {
public:
    explicit FakeOS(CallLog& log) : log(log) {}
    void requestShutdown() override {
        log.push_back("requestShutdown");
        ++shutdownRequests;
    }
    void pumpMessages() override {
        log.push_back("pumpMessages");
        if (onPump) onPump();
    }
    std::function<void()> onPump;  // stands in for a window message arriving
    int shutdownRequests = 0;

private:
    CallLog& log;
};

// Input whose key table a test sets directly, with the pointer where the test puts it; the game's own
// input steps run on it, as on the real service.
class FakeInput : public GameInput {
public:
    // onFrame is run on the game given here.
    explicit FakeInput(CallLog& log, Game* game = nullptr) : log(log), game(game) {}
    void frameInputBegins() override { log.push_back("processFrameInput"); }
    // The test's per-frame script is this fake's keyboard: it runs at the poll, before the key handler.
    void pollKeyboard() override;
    bool hasFocus() const override { return focused; }
    void updateCursorPosition() override;
    ScreenPoint pointerPosition() const override { return {pointerX, pointerY}; }
    bool pointerMoved() const override { return moved; }
    // The platform's answer, so that a test holds the button through the headless machine.
    bool leftButtonDownNow() const override;
    bool clickedThisFrame() override;

    int pointerX = 0;
    int pointerY = 0;
    bool clickThisFrame = false;         // left button newly down in this frame
    bool focused = true;                 // the game window has the keyboard focus
    std::function<void(Game&)> onFrame;  // a test's per-frame script, run before the key handler

private:
    CallLog& log;
    Game* game = nullptr;
    ScreenPoint lastRead;
    bool moved = false;
};

class FakeTimer : public GameTimer {
public:
    explicit FakeTimer(CallLog& log) : log(log) {
        targetFps = 33;
        targetFrameMillis = 30;
    }
    std::uint32_t getFrameCount() override { return frames; }
    std::uint32_t getTotalWorkMillis() override { return 0; }
    float getSpeedScale() override { return 1.0f; }
    std::uint32_t getTotalFrameMillis() override { return 0; }
    std::int32_t averageWorkFps() override { return 0; }
    std::int32_t averageActualFps() override { return 0; }
    std::uint32_t averageSleepMillis() override { return 0; }
    std::uint32_t minTimerPeriod() override { return 1; }
    void restart() override { log.push_back("restart"); }
    void endFrame() override {
        log.push_back("endFrame");
        ++frames;
    }
    std::uint32_t frames = 0;

private:
    CallLog& log;
};
