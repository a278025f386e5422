#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/PassObserver.h"

class GameGraphics;
class GameGui;
class GameInput;
class GameOS;
class GameSound;
class SoundCues;
class GameText;
class GameTimer;
class GameWorld;
class DebugLog;
class ButtonEventHandler;
class KeyEventHandler;
class StateChanges;
struct Snowball;
struct CollisionContext;
class PlayerFiles;
struct PlayerRecords;

// The one central object: the state, its two flags, the services and everything of the level being played.
// It is declared here, at the bottom, so that every layer can read it; what it does is defined by the layers
// above (its construction, the main loop and the state changes by app/).
class Game {
public:
    // The log is opened here; DebugOutput.txt in the working folder unless told otherwise.
    explicit Game(std::wstring logFileName = L"DebugOutput.txt");
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Every change of state goes through here; it carries out the entry actions of the target state.
    void changeState(GameState newState);
    // The change to Playing that starts a new game: the level is built anew even while one is loaded.
    void startNewGame();
    // Runs frames until the state is Exiting, then releases the graphics.
    void runMainLoop();
    void writeToLog(std::wstring_view text);
    // Adds an observer of every later pass (and of the timer's clock); it must outlive its watching.
    void watch(PassObserver* observer);
    void stopWatching(PassObserver* observer) { observers.remove(observer); }
    // One pass of the main loop: one frame.
    void runPass();

    GameState currentState = MainMenu;
    // Level, snowballs and collision context built: entering Playing resumes. Written by the state changes
    // alone (entering MainMenu drops the level, startNewGame builds it anew).
    bool levelLoaded = false;
    bool inGame = false;  // a game is under way: the menus shown are in-game menus
    std::vector<Snowball> snowballs;
    std::unique_ptr<GameGraphics> graphics;
    std::unique_ptr<GameGui> gui;
    std::unique_ptr<GameInput> input;
    std::unique_ptr<GameOS> os;
    std::unique_ptr<CollisionContext> collisionContext;
    std::unique_ptr<GameText> text;
    std::unique_ptr<GameTimer> timer;
    std::unique_ptr<GameSound> sound;  // silent until start-up opens one
    std::unique_ptr<SoundCues> soundCues;
    std::unique_ptr<GameWorld> world;
    std::wstring logFileName;
    std::unique_ptr<DebugLog> debugLog;
    // Where the best scores and the settings are kept, and what was read of them.
    std::unique_ptr<PlayerFiles> playerFiles;
    std::unique_ptr<PlayerRecords> records;

    // The handlers made at start-up; the screens built during play keep their own.
    std::unique_ptr<ButtonEventHandler> buttonHandler;
    std::unique_ptr<KeyEventHandler> keyHandler;

    PassObservers observers;
    // What changeState carries out; made with the Game.
    std::unique_ptr<StateChanges> stateChanges;
};
