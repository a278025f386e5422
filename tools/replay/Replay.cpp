#include "Replay.h"

#include <compat/testing.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <type_traits>

#include "core/Game.h"
#include "core/GameGraphics.h"
#include "core/GameOS.h"
#include "core/GameTimer.h"
#include "game/Snowballs.h"
#include "platform/KivarroStartUp.h"

namespace replay {
namespace {

std::time_t scriptedCalendarSeconds = 0;
std::time_t scriptedCalendar() {
    return scriptedCalendarSeconds;
}

// The window service as the game has it, with the replay's turn at the start of every pass.
class PassDriver : public GameOS {
public:
    PassDriver(std::unique_ptr<GameOS> inner, Replay& replay) : inner(std::move(inner)), replay(replay) {}
    void requestShutdown() override { inner->requestShutdown(); }
    void pumpMessages() override {
        replay.beginPass();
        if (!replay.stopped()) inner->pumpMessages();
    }

private:
    std::unique_ptr<GameOS> inner;
    Replay& replay;
};

// The frame timer as the game has it; endFrame comes just before the frame is drawn.
class FrameWatcher : public GameTimer {
public:
    FrameWatcher(std::unique_ptr<GameTimer> inner, Replay& replay) : inner(std::move(inner)), replay(replay) {
        copyFields(*this->inner, *this);
    }
    std::uint32_t getFrameCount() override { return inner->getFrameCount(); }
    std::uint32_t getTotalWorkMillis() override { return inner->getTotalWorkMillis(); }
    float getSpeedScale() override { return inner->getSpeedScale(); }
    std::uint32_t getTotalFrameMillis() override { return inner->getTotalFrameMillis(); }
    std::int32_t averageWorkFps() override { return inner->averageWorkFps(); }
    std::int32_t averageActualFps() override { return inner->averageActualFps(); }
    std::uint32_t averageSleepMillis() override { return inner->averageSleepMillis(); }
    std::uint32_t minTimerPeriod() override { return inner->minTimerPeriod(); }
    void restart() override { inner->restart(); }
    void endFrame() override {
        // The keyboard controls change the rate on the timer the game holds: this one.
        copyFields(*this, *inner);
        replay.beforeDrawing();
        inner->endFrame();
    }

private:
    static void copyFields(const GameTimer& from, GameTimer& to) {
        to.targetFps = from.targetFps;
        to.timerResolution = from.timerResolution;
        to.targetFrameMillis = from.targetFrameMillis;
    }
    std::unique_ptr<GameTimer> inner;
    Replay& replay;
};

template <typename Action>
bool holds(const Event& event) {
    return std::holds_alternative<Action>(event.action);
}

std::string passText(std::uint32_t pass) {
    return "pass " + std::to_string(pass) + ": ";
}

}  // namespace

Replay::Replay(Script script) : script(std::move(script)) {
    std::stable_sort(this->script.events.begin(), this->script.events.end(),
                     [](const Event& a, const Event& b) { return a.pass < b.pass; });
}

Replay::~Replay() {
    setCalendarClock(nullptr);
    compat::testing::setUnscriptedMessageBoxHandler(nullptr);
}

int Replay::run() {
    compat::setHostMode(compat::HostMode::Headless);
    compat::testing::resetAll();
    compat::testing::injectDisplayModes(script.displayModes);
    scriptedCalendarSeconds = script.calendarSeconds;
    setCalendarClock(scriptedCalendar);
    compat::testing::setUnscriptedMessageBoxHandler([this](const compat::testing::ShownMessageBox& box) {
        const bool yesNo = (box.style & 0x0F) == MB_YESNO;
        std::string caption(box.caption.begin(), box.caption.end());
        problemList.push_back(passText(passCount) + "a message box \"" + caption +
                              "\" came with no answer scripted; it was answered " + (yesNo ? "no" : "ok"));
        return yesNo ? IDNO : IDOK;
    });

    theGame = startKivarro(nullptr, SW_SHOWDEFAULT);
    if (!theGame) return 1;
    theGame->os = std::make_unique<PassDriver>(std::move(theGame->os), *this);
    theGame->timer = std::make_unique<FrameWatcher>(std::move(theGame->timer), *this);

    theGame->runMainLoop();
    if (!stopRequested) finishPass(passCount);

    for (const Event& event : script.events) {
        if (event.pass > passCount && (holds<ShotEvent>(event) || holds<DumpEvent>(event))) {
            problemList.push_back("line " + std::to_string(event.line) + ": pass " +
                                  std::to_string(event.pass) + " never ran; the run ended after pass " +
                                  std::to_string(passCount));
        }
    }
    return problemList.empty() ? 0 : 3;
}

void Replay::beginPass() {
    if (stopRequested) return;
    if (passCount > 0) {
        finishPass(passCount);
        const bool stopHere = std::any_of(
            script.events.begin(), script.events.end(),
            [&](const Event& event) { return event.pass == passCount && holds<StopEvent>(event); });
        if (stopHere) {
            // The loop ends after this pass, which the replay no longer looks at.
            stopRequested = true;
            theGame->changeState(Exiting);
            return;
        }
    }
    ++passCount;
    lastFrame = FrameFacts{passCount, 0, 0};
    applyInputs(passCount);
}

void Replay::beforeDrawing() {
    lastFrame.guiItemsDrawn = theGame->graphics->guiRenderList().size();
    lastFrame.worldItemsDrawn = theGame->graphics->worldRenderList().size();
}

void Replay::applyInputs(std::uint32_t pass) {
    using namespace compat::testing;
    for (const Event& event : script.events) {
        if (event.pass != pass) continue;
        std::visit(
            [&](const auto& action) {
                using Action = std::decay_t<decltype(action)>;
                if constexpr (std::is_same_v<Action, KeyEvent>) {
                    setKeyDown(action.virtualKey, action.down);
                } else if constexpr (std::is_same_v<Action, PointerEvent>) {
                    setPointer(action.x, action.y);
                } else if constexpr (std::is_same_v<Action, AnswerEvent>) {
                    scriptMessageBoxAnswer(action.answer);
                } else if constexpr (std::is_same_v<Action, DeviceEvent>) {
                    injectDeviceState(action.state);
                } else if constexpr (std::is_same_v<Action, CloseEvent>) {
                    closeWindow();
                }
            },
            event.action);
    }
}

void Replay::finishPass(std::uint32_t pass) {
    if (pass == 0) return;
    if (afterPass) afterPass(*theGame, lastFrame);
    for (const Event& event : script.events) {
        if (event.pass != pass) continue;
        if (const auto* shot = std::get_if<ShotEvent>(&event.action)) {
            if (!compat::testing::savePresentedFrameBmp(shot->file)) {
                problemList.push_back(passText(pass) + "no frame could be written to " + shot->file);
            }
        } else if (const auto* dump = std::get_if<DumpEvent>(&event.action)) {
            std::ofstream out(dump->file, std::ios::binary);
            out << dumpState(*theGame, lastFrame);
            if (!out)
                problemList.push_back(passText(pass) + "the state could not be written to " + dump->file);
        }
    }
}

}  // namespace replay
