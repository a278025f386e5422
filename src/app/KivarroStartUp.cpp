#include "app/KivarroStartUp.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/ConsoleText.h"
#include "app/RecordedRun.h"
#include "app/StartUp.h"
#include "core/CopyWideText.h"
#include "core/DebugLog.h"
#include "core/Game.h"
#include "core/WidePath.h"
#include "game/records/PlayerRecords.h"
#include "platform/DirectSoundGameSound.h"
#include "platform/DirectXGraphics.h"
#include "platform/WindowsGameInput.h"
#include "platform/WindowsGameOS.h"
#include "platform/WindowsGameTimer.h"

namespace {

// A browser page goes full screen only at the player's click: there the game cannot start in full screen.
#ifdef __EMSCRIPTEN__
constexpr bool canStartInFullScreen = false;
#else
constexpr bool canStartInFullScreen = true;
#endif

// Without a window, a device or a font the main loop would run blind; the player is told why instead. The log
// names what failed on a line of its own, the first line when nothing came before it.
void reportStartUpFailure(Game& game, const std::wstring& text, const std::wstring& logLine) {
    printText(stderr, L"Kivarro: " + text + L"\n");
    game.writeToLog((game.debugLog->isEmpty() ? L"" : L"\n") + logLine);
    MessageBoxW(nullptr, text.c_str(), L"Kivarro cannot start", MB_OK | MB_ICONERROR);
}

// The menus still work without their pictures, but an empty grey screen would leave the player guessing.
void reportUnreadableMenuPictures(Game& game) {
    const std::vector<std::wstring> unreadable = game.graphics->guiTextureManager().takeUnreadablePaths();
    if (unreadable.empty()) return;
    const std::wstring text =
        std::to_wstring(unreadable.size()) +
        (unreadable.size() == 1 ? L" picture of the menus cannot be read: \""
                                : L" pictures of the menus cannot be read, the first \"") +
        unreadable.front() + L"\". The game goes on without them.";
    printText(stderr, L"Kivarro: " + text + L"\n");
    MessageBoxW(nullptr, text.c_str(), L"Kivarro: pictures are missing", MB_OK | MB_ICONWARNING);
}

}  // namespace

std::unique_ptr<Game> startKivarro(HINSTANCE instance, int showCommand, const CommandLine& commandLine,
                                   const std::wstring& logFile, std::unique_ptr<PlayerFiles> playerFiles) {
    auto game = std::make_unique<Game>(logFile);
    const std::wstring caption = copyWideText(L"Kivarro");

    auto os = std::make_unique<WindowsGameOS>(*game, caption, instance, showCommand);
    if (!os->windowHandle) {
        reportStartUpFailure(*game, L"The game window cannot be opened.",
                             L"Start-up failed: the game window cannot be opened.");
        return nullptr;
    }

    auto graphics = std::make_unique<DirectXGraphics>(*game);
    graphics->initGraphics();
    // startUp makes the 20-pixel font too.
    graphics->startUp(os->windowHandle, false);
    if (!graphics->hasDevice()) {
        const std::wstring failed =
            std::wstring(L"Start-up failed: ") + graphics->missingPart() + L" cannot be created.";
        graphics->releaseAll();
        reportStartUpFailure(
            *game,
            L"Direct3D or its font cannot be started for the game window; DebugOutput.txt says "
            L"what failed.",
            failed);
        return nullptr;
    }

    // After the window, which DirectSound's cooperative level names; without sound the game plays silent.
    std::unique_ptr<GameSound> sound = DirectSoundGameSound::open(*game, os->windowHandle);
    auto input = std::make_unique<WindowsGameInput>(os->windowHandle);
    auto timer = std::make_unique<WindowsGameTimer>();
    WindowsGameOS& window = *os;
    assembleGame(*game, GameServices{std::move(os), std::move(graphics), std::move(input), std::move(timer),
                                     std::move(sound), std::move(playerFiles), canStartInFullScreen});
    // Once the device is up: making it may give the window a new one under SDL, which would drop the
    // switch. The settings are read by then.
    if (commandLine.fullScreen || (canStartInFullScreen && game->records->settings.fullScreen))
        window.toggleFullScreen();
    reportUnreadableMenuPictures(*game);
    // The log says why; the terminal one line, and the options screen says "No sound device".
    if (!game->sound->hasDevice())
        std::fprintf(stderr, "Kivarro: sound is off; the game plays silent (DebugOutput.txt says why).\n");
    return game;
}

int runKivarro(HINSTANCE instance, int showCommand, const CommandLine& commandLine,
               const std::wstring& logFile, std::unique_ptr<PlayerFiles> playerFiles) {
    std::unique_ptr<Game> game =
        startKivarro(instance, showCommand, commandLine, logFile, std::move(playerFiles));
    if (!game) return 1;
    if (!commandLine.recordFile.empty()) return runRecorded(*game, pathFromWide(commandLine.recordFile));
    game->runMainLoop();
    return 0;
}
