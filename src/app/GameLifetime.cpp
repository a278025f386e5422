// The Game's construction and destruction: the only place that needs every part it owns in full.
#include "app/StateChanges.h"
#include "core/DebugLog.h"
#include "core/EventHandlers.h"
#include "core/Game.h"
#include "core/GameInput.h"
#include "core/GameOS.h"
#include "core/GameSound.h"
#include "core/GameTimer.h"
#include "core/PlayerFiles.h"
#include "game/play/CollisionContext.h"
#include "game/play/Snowballs.h"
#include "game/play/SoundCues.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameGraphics.h"
#include "graphics/GameText.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

// logFile is moved from here, so the log is given the member instead. DebugLog keeps a reference
// to that string, which therefore has to live as long as the log does.
Game::Game(std::wstring logFile)
    : gui(std::make_unique<GameGui>()),
      text(std::make_unique<GameText>()),
      sound(std::make_unique<GameSound>()),
      soundCues(std::make_unique<SoundCues>()),
      world(std::make_unique<GameWorld>()),
      logFileName(std::move(logFile)),
      debugLog(std::make_unique<DebugLog>(logFileName)),
      stateChanges(std::make_unique<GameStateChanges>()) {}

// Defaulted here and not in the header because unique_ptr can delete only complete types, which
// the includes above supply.
Game::~Game() = default;
