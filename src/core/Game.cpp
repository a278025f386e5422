/*
 * Forwards logging and state changes to the objects that carry them out, and keeps the list of
 * observers.
 */
#include "core/Game.h"

#include "core/DebugLog.h"
#include "core/GameTimer.h"
#include "core/StateChanges.h"

void Game::writeToLog(std::wstring_view message) {
    debugLog->write(message);
}

void Game::watch(PassObserver* observer) {
    observers.add(observer);
    // The timer gets the list's address, so later additions and removals reach it without another
    // call.
    if (timer) timer->observers = &observers;
}

void Game::changeState(GameState newState) {
    stateChanges->changeState(*this, newState);
}

void Game::startNewGame() {
    stateChanges->startNewGame(*this);
}
