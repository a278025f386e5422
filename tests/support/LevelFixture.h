#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventHandlers.h"
#include "support/TestGame.h"
#include "world/AnimatedSprite.h"

// Design files written into a folder of their own, removed with the object.
class DesignFolder {
public:
    DesignFolder();
    ~DesignFolder();
    DesignFolder(const DesignFolder&) = delete;
    DesignFolder& operator=(const DesignFolder&) = delete;

    // Writes the text as the file of that name and returns its path.
    std::wstring write(const std::string& name, const std::string& text) const;
    std::wstring pathOf(const std::string& name) const { return (folder / name).wstring(); }

private:
    std::filesystem::path folder;
};

// The level the tests play: 2048 x 768 pixels, a background of 16 x 6 tiles of 128 pixels holding the ids
// 0 to 3 in turn, and a floor of 32 x 12 tiles of 64 pixels that is blank above and snow and ice in the
// lowest row.
std::string standardSetup();
std::string standardBackground();
std::string standardFloor();

// A headless game on the fakes with the standard level registered; Start builds it.
struct PlayFixture {
    PlayFixture();
    ~PlayFixture();

    // Registers the three files of the folder (replacing the default paths).
    void useLevel(const std::string& setup, const std::string& background, const std::string& floor);
    void start() { t->game.buttonHandler->handleCommand(t->game, L"Start"); }
    // Presses (first frame) or holds a key in the fake key table.
    void press(int key) { t->input->keyStates[static_cast<std::size_t>(key)] = KeyState{true, true, false}; }
    void hold(int key) { t->input->keyStates[static_cast<std::size_t>(key)] = KeyState{true, false, true}; }
    void release(int key) { t->input->keyStates[static_cast<std::size_t>(key)] = KeyState{}; }
    void releaseAll() { t->input->keyStates = {}; }

    AnimatedSprite& player() const;

    // The game's log, moved into the folder so that tests running side by side do not share one file.
    std::string logText() const;

    DesignFolder folder;
    std::wstring logPath;
    std::unique_ptr<TestGame> t;
};
