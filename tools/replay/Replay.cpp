/*
 * Plays a script of events, each tied to a numbered pass, against the game run headless, and
 * collects what goes wrong as a list of problems. run() sets up the simulated platform, starts the
 * game, watches it and begins pass 1; from then on framePresented finishes the pass just drawn and
 * begins the next. Beginning a pass applies its inputs, finishing it writes the files and figures
 * asked for, both over the same range of events, currentEvents. The calendar readings are held at
 * file level, so two replays cannot run side by side.
 */
#include "Replay.h"

#include <compat/testing.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <type_traits>

#include "ProcessMemory.h"
#include "WaveOutput.h"
#include "app/KivarroStartUp.h"
#include "core/Game.h"
#include "game/play/Snowballs.h"
#include "platform/FolderPlayerFiles.h"
#include "platform/MemoryPlayerFiles.h"

namespace replay {
namespace {

// The script's calendar readings not yet taken; the last one holds until the script gives others.
std::deque<std::time_t> scriptedCalendarReadings;
// front() needs at least one reading, so run() stores the script's starting time before it
// installs this clock. Readings of 10 and 20 are given out as 10, 20, 20 and so on.
std::time_t scriptedCalendar() {
    const std::time_t reading = scriptedCalendarReadings.front();
    if (scriptedCalendarReadings.size() > 1) scriptedCalendarReadings.pop_front();
    return reading;
}

template <typename Action>
bool holds(const Event& event) {
    return std::holds_alternative<Action>(event.action);
}

std::string passText(std::uint32_t pass) {
    return "pass " + std::to_string(pass) + ": ";
}

}  // namespace

// The sort is stable so that events of one pass keep the order of the script, such as a key going
// down and then up. It has to name this->script: the parameter of the same name has just been
// moved from.
Replay::Replay(Script script) : script(std::move(script)) {
    std::stable_sort(this->script.events.begin(), this->script.events.end(),
                     [](const Event& a, const Event& b) { return a.pass < b.pass; });
}

// The message box handler holds a pointer to this replay, so it must not outlive it.
Replay::~Replay() {
    setCalendarClock(nullptr);
    compat::testing::setUnscriptedMessageBoxHandler(nullptr);
}

// Gives 0 for a run without problems, 1 when the game did not start and 3 when problems were
// collected. The reset comes first, as the settings after it would otherwise be lost.
int Replay::run() {
    compat::setHostMode(compat::HostMode::Headless);
    compat::testing::resetAll();
    if (!script.soundDevice) compat::testing::failSoundCreation(true);
    compat::testing::keepPresentedFrameWhileDrawing(false);  // shots and dumps are taken between passes
    compat::testing::injectDisplayModes(script.displayModes);
    // Kept only when asked for: a long run of random play stays flat in memory.
    compat::testing::captureSound(std::any_of(script.events.begin(), script.events.end(), holds<AudioEvent>));
    scriptedCalendarReadings = {script.calendarSeconds};
    setCalendarClock(scriptedCalendar);
    compat::testing::setUnscriptedMessageBoxHandler([this](const compat::testing::ShownMessageBox& box) {
        // The low four bits of a box's style tell its set of buttons, the higher ones its icon and
        // the like: MB_YESNO with a question mark is 0x24, and 0x24 & 0x0F is 4, MB_YESNO.
        const bool yesNo = (box.style & 0x0F) == MB_YESNO;
        if (script.unanswered != Unanswered::Problem) return yesNo ? unscriptedYesNo() : IDOK;
        std::string caption(box.caption.begin(), box.caption.end());
        problemList.push_back(passText(passCount) + "a message box \"" + caption +
                              "\" came with no answer scripted; it was answered " + (yesNo ? "no" : "ok"));
        return yesNo ? IDNO : IDOK;
    });

    std::unique_ptr<PlayerFiles> playerFiles;
    if (!scoresFile.empty() || !settingsFile.empty())
        playerFiles = std::make_unique<FolderPlayerFiles>(scoresFile, settingsFile);
    else
        playerFiles = std::make_unique<MemoryPlayerFiles>();
    theGame = startKivarro(nullptr, SW_SHOWDEFAULT, {}, logFile, std::move(playerFiles));
    if (!theGame) return 1;
    theGame->watch(this);
    if (beforeFirstPass) beforeFirstPass(*theGame);
    // framePresented begins a pass only after another has ended, so the first is begun here,
    // before the loop runs and after the caller's hook has seen the game.
    beginPass(1);
    theGame->runMainLoop();
    theGame->stopWatching(this);

    for (const Event& event : script.events) {
        // Only events that should have left a file are reported; a key or pointer event the run
        // did not reach passes without a word.
        if (event.pass > passCount &&
            (holds<ShotEvent>(event) || holds<DumpEvent>(event) || holds<AudioEvent>(event))) {
            problemList.push_back("line " + std::to_string(event.line) + ": pass " +
                                  std::to_string(event.pass) + " never ran; the run ended after pass " +
                                  std::to_string(passCount));
        }
    }
    return problemList.empty() ? 0 : 3;
}

// The script's rule for boxes it does not answer; the random answers come from a fixed seed, so that a run
// repeats.
int Replay::unscriptedYesNo() {
    if (script.unanswered == Unanswered::Yes) return IDYES;
    if (script.unanswered == Unanswered::No) return IDNO;
    return std::bernoulli_distribution(0.5)(answerRandom) ? IDYES : IDNO;
}

// The pass number is set before the inputs are applied, because a problem found among them is
// reported under it. The counts of drawn items start at 0 and are filled in when the frame is
// presented.
void Replay::beginPass(std::uint32_t pass) {
    passCount = pass;
    lastFrame = FrameFacts{pass, 0, 0};
    currentEvents = eventsOfPass(pass);
    applyInputs();
}

// The pass is finished before either way of ending is looked at, so the last pass still writes its
// shots and dumps. It must also come before beginPass, which moves currentEvents on to the next
// pass.
void Replay::framePresented(Game& game, const DrawnFrame& drawn) {
    lastFrame.guiItemsDrawn = drawn.guiItems;
    lastFrame.worldItemsDrawn = drawn.worldItems;
    finishPass(passCount);
    if (game.currentState == Exiting) return;  // the game ends after this pass by itself
    if (endsAfter(passCount)) {
        game.changeState(Exiting);
        return;
    }
    beginPass(passCount + 1);
}

// Hands out the pass's scripted readings one by one, then the real time: with 100 and 116
// scripted, the third call returns the value it was given.
std::uint32_t Replay::clockRead(std::uint32_t millis) {
    if (clockReadings.empty()) return millis;
    const std::uint32_t recorded = clockReadings.front();
    clockReadings.pop_front();
    return recorded;
}

// A script without a stop or close still ends: after the pass that follows its last event.
bool Replay::endsAfter(std::uint32_t pass) const {
    const std::uint32_t lastScripted = script.events.empty() ? 0 : script.events.back().pass;
    // With the last event at pass 50 and no stop, pass 50 gives false and pass 51 true; an empty
    // script ends after pass 1.
    if (pass > lastScripted) return true;
    return std::any_of(script.events.begin() + currentEvents.first,
                       script.events.begin() + currentEvents.last, holds<StopEvent>);
}

// The range is half open, and empty for a pass without events. Events at passes 1, 1 and 3 give 0
// to 2 for pass 1, 2 to 2 for pass 2 and 2 to 3 for pass 3. Asking twice for the same pass would
// find nothing the second time.
Replay::PassEvents Replay::eventsOfPass(std::uint32_t pass) const {
    // Passes only go on, and the events are in pass order: each pass starts where the one before ended.
    PassEvents found{currentEvents.last, currentEvents.last};
    while (found.first < script.events.size() && script.events[found.first].pass < pass) ++found.first;
    found.last = found.first;
    while (found.last < script.events.size() && script.events[found.last].pass == pass) ++found.last;
    return found;
}

void Replay::applyInputs() {
    using namespace compat::testing;
    clockReadings.clear();  // readings a pass did not take are not handed to the next
    for (std::size_t i = currentEvents.first; i < currentEvents.last; ++i) {
        // The kinds without a branch here, such as shots, dumps, memory and stop, are passed over:
        // they have their turn when the pass is finished or its end is decided.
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
                } else if constexpr (std::is_same_v<Action, DeviceHookEvent>) {
                    if (action.hook == DeviceHookEvent::RefuseResets) refuseResets(action.on);
                    if (action.hook == DeviceHookEvent::FailCreation) failDeviceCreation(action.on);
                } else if constexpr (std::is_same_v<Action, FocusEvent>) {
                    setWindowFocus(action.focused);
                } else if constexpr (std::is_same_v<Action, CloseEvent>) {
                    closeWindow();
                } else if constexpr (std::is_same_v<Action, PadPlugEvent>) {
                    if (!action.connected) {
                        disconnectPad(0);
                    } else if (!connectPad(0)) {
                        problemList.push_back(passText(passCount) + "no virtual pad could be connected");
                    }
                } else if constexpr (std::is_same_v<Action, PadButtonEvent>) {
                    setPadButton(0, action.xinputButton, action.down);
                } else if constexpr (std::is_same_v<Action, StickEvent>) {
                    setPadStick(0, action.x, action.y);
                } else if constexpr (std::is_same_v<Action, CalendarEvent>) {
                    // New calendar readings replace those not yet taken, unlike the clock readings
                    // below, which add up when one pass has several time events.
                    scriptedCalendarReadings.assign(action.readings.begin(), action.readings.end());
                } else if constexpr (std::is_same_v<Action, TimeEvent>) {
                    clockReadings.insert(clockReadings.end(), action.readings.begin(), action.readings.end());
                }
            },
            script.events[i].action);
    }
}

// The caller's hook runs first, then the outputs in script order, and the check for leftover
// answers last, before the next pass can script answers of its own. A file that cannot be written
// becomes a problem and the run goes on.
void Replay::finishPass(std::uint32_t pass) {
    if (pass == 0) return;
    if (afterPass) afterPass(*theGame, lastFrame);
    for (std::size_t i = currentEvents.first; i < currentEvents.last; ++i) {
        const EventAction& action = script.events[i].action;
        if (const auto* shot = std::get_if<ShotEvent>(&action)) {
            if (!compat::testing::savePresentedFrameBmp(shot->file)) {
                problemList.push_back(passText(pass) + "no frame could be written to " + shot->file);
            }
        } else if (const auto* audio = std::get_if<AudioEvent>(&action)) {
            if (!writeWave(audio->file, compat::testing::capturedSound(), compat::testing::soundSampleRate()))
                problemList.push_back(passText(pass) + "the sound could not be written to " + audio->file);
        } else if (std::holds_alternative<MemoryEvent>(action)) {
            if (const auto memory = residentMemory()) {
                std::printf("pass %u: resident memory %ld KiB, peak %ld KiB\n", static_cast<unsigned>(pass),
                            memory->currentKiB, memory->peakKiB);
                // Output to a file or pipe is held back in a buffer; flushing lets a long run be
                // followed while it goes on.
                std::fflush(stdout);
            }
        } else if (const auto* dump = std::get_if<DumpEvent>(&action)) {
            std::ofstream out(dump->file, std::ios::binary);
            out << dumpState(*theGame, lastFrame);
            // A full disk shows only when the buffer goes out: checked after the close.
            out.close();
            if (!out)
                problemList.push_back(passText(pass) + "the state could not be written to " + dump->file);
        }
    }
    reportUnusedAnswers(pass);
}

// An answer is for a box of its own pass; left over, it would answer some later, unrelated box.
void Replay::reportUnusedAnswers(std::uint32_t pass) {
    // The count has to be read before the answers are discarded. With three answers scripted and
    // one used it is 2, and the walk from the end names the third and then the second.
    std::size_t unused = compat::testing::pendingMessageBoxAnswers();
    if (unused == 0) return;
    compat::testing::discardMessageBoxAnswers();
    // The answers are used in order, so the unused ones are the last of the pass.
    for (std::size_t i = currentEvents.last; i > currentEvents.first && unused > 0; --i) {
        const Event& event = script.events[i - 1];
        // Other events of the pass lie between the answers and must not use up the count.
        if (!holds<AnswerEvent>(event)) continue;
        problemList.push_back("line " + std::to_string(event.line) + ": " + passText(pass) +
                              "no message box used the answer");
        --unused;
    }
}
}  // namespace replay
