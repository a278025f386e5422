#include <compat/testing.h>
#include <unistd.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "core/DebugLog.h"
#include "game/play/LevelLoader.h"
#include "graphics/GameGraphics.h"
#include "support/FakeTextureManager.h"
#include "support/TestGame.h"
#include "world/DesignFile.h"
#include "world/GameWorld.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The readers take paths, so each input is written to a folder of this process first.
class Folder {
public:
    Folder() : path(fs::temp_directory_path() / ("kivarro-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::wstring write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return (path / name).wstring();
    }

private:
    fs::path path;
};

Folder& folder() {
    static Folder instance;
    return instance;
}

// A game on the fakes, headless, whose log goes nowhere; kept for the whole run.
struct LevelGame {
    LevelGame() {
        compat::setHostMode(compat::HostMode::Headless);
        headless();
        t.game.debugLog = std::make_unique<DebugLog>(logPath);
    }
    // A level that cannot be played is told in a box, which the player here always closes.
    static void headless() {
        compat::testing::resetAll();
        compat::testing::setUnscriptedMessageBoxHandler([](const auto&) { return IDOK; });
    }
    // What the fakes and the headless boxes record would otherwise grow with every input.
    void forgetCalls() {
        t.calls.clear();
        for (TextureManager* manager :
             {&t.game.graphics->worldTextureManager(), &t.game.graphics->guiTextureManager()}) {
            if (auto* fake = dynamic_cast<FakeTextureManager*>(manager)) fake->loadCalls.clear();
        }
        headless();
    }

    std::wstring logPath = L"/dev/null";
    TestGame t;
};

}  // namespace

void csvFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readCsvFile(folder().write("Design.csv", bytes));
}

void levelFiles(const std::uint8_t* data, std::size_t size) {
    static LevelGame level;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::wstring> files;
    for (const char* name : {"Setup.csv", "Background.csv", "Floor.csv"}) {
        const std::size_t end = rest.find('\0');
        files.push_back(folder().write(name, rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    Game& game = level.t.game;
    game.world->levelFiles = files;
    game.world->clearWorld(game);
    game.world->currentLevel = 1;
    loadLevel(game);
    game.world->clearWorld(game);
    level.forgetCalls();
}

}  // namespace fuzz
