/*
 * Builds a fake for each service, keeps a plain pointer to it for the test, and gives ownership to
 * the game, through assembleGame or by setting the six service members directly. Several fakes
 * write to the one call log, so a test can compare the order of steps across services.
 */
#include "support/TestGame.h"

#include "app/StartUp.h"
#include "platform/MemoryPlayerFiles.h"

TestGame::TestGame(bool withStartUp) {
    auto fakeGraphics = std::make_unique<FakeGraphics>(game);
    auto fakeOS = std::make_unique<FakeOS>(calls);
    auto fakeInput = std::make_unique<FakeInput>(calls, &game);
    auto fakeTimer = std::make_unique<FakeTimer>(calls);
    auto fakeSound = std::make_unique<FakeSound>();
    // Taken before the moves below, which leave these unique_ptrs null.
    graphics = fakeGraphics.get();
    graphics->log = &calls;
    os = fakeOS.get();
    input = fakeInput.get();
    timer = fakeTimer.get();
    sound = fakeSound.get();
    auto memoryFiles = std::make_unique<MemoryPlayerFiles>();
    playerFiles = memoryFiles.get();
    GameServices services{std::move(fakeOS),    std::move(fakeGraphics), std::move(fakeInput),
                          std::move(fakeTimer), std::move(fakeSound),    std::move(memoryFiles)};
    if (withStartUp) {
        assembleGame(game, std::move(services));
    } else {
        game.os = std::move(services.os);
        game.graphics = std::move(services.graphics);
        game.input = std::move(services.input);
        game.timer = std::move(services.timer);
        game.sound = std::move(services.sound);
        game.playerFiles = std::move(services.playerFiles);
    }
}

void TestGame::runFrames(int count) {
    for (int i = 0; i < count; ++i) game.runPass();
}
