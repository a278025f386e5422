#pragma once

#include <memory>

#include "core/Game.h"
#include "support/FakeGraphics.h"
#include "support/FakeServices.h"
#include "support/FakeSound.h"

class MemoryPlayerFiles;

// A Game wired to fakes, as start-up wires the real services: the menus built, the handlers attached and
// the level files registered. Logs to a file in the test's working directory.
struct TestGame {
    explicit TestGame(bool withStartUp = true);

    // Runs one pass of the main loop the way runMainLoop does (without its restart and release).
    void runFrames(int count);

    CallLog calls;
    Game game;
    FakeGraphics* graphics = nullptr;
    FakeOS* os = nullptr;
    FakeInput* input = nullptr;
    FakeTimer* timer = nullptr;
    FakeSound* sound = nullptr;
    MemoryPlayerFiles* playerFiles = nullptr;  // the kept files, in memory
};
