// Run from anywhere: the benchmarks play the level of the built game folder.
#include <benchmark/benchmark.h>
#include <compat/testing.h>
#include <windows.h>

#include <filesystem>

#include "app/KivarroStartUp.h"
#include "core/Game.h"
#include "graphics/GameGraphics.h"
#include "gui/GameGui.h"
#include "support/TestGame.h"
#include "world/GameWorld.h"

namespace {

void startFresh(TestGame& t) {
    t.game.startNewGame();
}

// One frame of play with the player running right: input, collisions, sprites, snowballs, score line and the
// queuing of the world and the GUI (the fake graphics drains the lists instead of drawing them).
void PlayingFrame(benchmark::State& state) {
    TestGame t;
    startFresh(t);
    t.input->keyStates[VK_RIGHT] = KeyState{true, false, true};
    for (auto _ : state) {
        if (t.game.currentState != Playing) {
            state.PauseTiming();
            startFresh(t);
            state.ResumeTiming();
        }
        t.game.runPass();
    }
    state.counters["worldItems"] = static_cast<double>(t.graphics->lastWorldItems.size());
}
BENCHMARK(PlayingFrame);

// A new game: clearing the world, reading the design files, building the layers, the player character, the
// snowballs and the collision context.
void NewGame(benchmark::State& state) {
    TestGame t;
    for (auto _ : state) startFresh(t);
}
BENCHMARK(NewGame);

// A new game of the real game on the headless device: the same, with the pictures it loads.
void NewGameWithPictures(benchmark::State& state) {
    compat::testing::resetAll();
    std::unique_ptr<Game> game = startKivarro(nullptr, SW_SHOWDEFAULT);
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        game->startNewGame();
    }
    game->graphics->releaseAll();
}
BENCHMARK(NewGameWithPictures)->Unit(benchmark::kMillisecond);

// Opening the in-game menu, which empties and refills its screen.
void OpenInGameMenu(benchmark::State& state) {
    TestGame t;
    startFresh(t);
    for (auto _ : state) {
        t.input->keyStates[VK_ESCAPE] = KeyState{true, true, true};
        t.game.runPass();  // opens the menu
        t.game.runPass();  // Escape again: resumes
    }
}
BENCHMARK(OpenInGameMenu);

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::current_path(KIVARRO_GAME_DIR);
    compat::setHostMode(compat::HostMode::Headless);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
