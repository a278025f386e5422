/*
 * Writes a small level as three design files and registers them with a headless game, ready for a
 * test to start. PlayFixture does this in its constructor; a test that wants another level calls
 * useLevel before start, which replaces the registered paths and overwrites the files.
 */
#include "support/LevelFixture.h"

#include <compat/testing.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "core/DebugLog.h"
#include "world/GameWorld.h"

namespace fs = std::filesystem;

DesignFolder::DesignFolder() {
    // The process id separates test processes running side by side, and the counter separates
    // folders within one process.
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() /
             ("kivarro-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(folder);
}

DesignFolder::~DesignFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::wstring DesignFolder::write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(folder / name, std::ios::binary) << text;
    return pathOf(name);
}

std::string standardSetup() {
    // The sizes agree: 16 x 128 = 2048 and 6 x 128 = 768; floor tiles of 64 give 32 columns and 12
    // rows.
    return "2048,768,16,6,128,128,64,64\n";
}

std::string standardBackground() {
    std::string text;
    for (int row = 0; row < 6; ++row) {
        // Each row starts one id later: row 0 runs 0,1,2,3 and row 1 runs 1,2,3,0.
        for (int column = 0; column < 16; ++column) text += std::to_string((row + column) % 4) + ",";
        text += "\n";
    }
    return text;
}

std::string standardFloor() {
    std::string text;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 32; ++column) {
            // Rows 0 to 10 are all 6; row 11 alternates 4 and 5.
            text += row < 11 ? "6," : (column % 2 == 0 ? "4," : "5,");
        }
        text += "\n";
    }
    return text;
}

PlayFixture::PlayFixture() {
    compat::setHostMode(compat::HostMode::Headless);
    compat::testing::resetAll();
    t = std::make_unique<TestGame>();
    logPath = folder.pathOf("DebugOutput.txt");
    t->game.debugLog = std::make_unique<DebugLog>(logPath);
    useLevel(standardSetup(), standardBackground(), standardFloor());
}

PlayFixture::~PlayFixture() {
    compat::testing::resetAll();
}

void PlayFixture::useLevel(const std::string& setup, const std::string& background,
                           const std::string& floor) {
    auto& files = t->game.world->levelFiles;
    files.clear();
    // The order is fixed: setup, background, floor.
    files.push_back(folder.write("Setup.csv", setup));
    files.push_back(folder.write("Background.csv", background));
    files.push_back(folder.write("Floor.csv", floor));
}

AnimatedSprite& PlayFixture::player() const {
    // Needs a player in the world, so call it only after the level has been built.
    return *t->game.world->spriteManager.player;
}

std::string PlayFixture::logText() const {
    std::ifstream file(std::filesystem::path(logPath), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
