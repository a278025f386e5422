/*
 * Runs the main loop with a recorder watching the game, then turns the recorder's outcome into the
 * exit code.
 */
#include "app/RecordedRun.h"

#include <string>

#include "core/DebugLog.h"
#include "core/Game.h"
#include "core/WidePath.h"
#include "game/records/PlayRecorder.h"

int runRecorded(Game& game, const std::filesystem::path& scriptFile) {
    PlayRecorder recorder(scriptFile);
    if (!recorder.isOpen()) {
        reportRecordingFault(*game.debugLog, L"The play cannot be recorded: " + shownPath(scriptFile) +
                                                 L" cannot be written.");
        return 1;
    }
    game.watch(&recorder);
    game.runMainLoop();
    // The recorder is a local object, so the game has to let go of it before this function
    // returns.
    game.stopWatching(&recorder);
    if (recorder.finish(game)) return 0;
    if (recorder.stoppedEarly()) return 1;  // told when it stopped
    reportRecordingFault(*game.debugLog,
                         L"The recording in " + shownPath(scriptFile) + L" could not be finished.");
    return 1;
}
