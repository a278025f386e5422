// The game started on a copy of its folder in which a file was damaged: a cursor or picture that cannot be
// read costs that file only, and the player or the log is told.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "app/KivarroStartUp.h"
#include "core/EventHandlers.h"
#include "core/Game.h"
#include "graphics/GameGraphics.h"
#include "platform/DirectXTextureManager.h"

namespace {

namespace fs = std::filesystem;

// Starts the real game in a private copy of its folder, with chosen files spoiled, and checks what
// it shows, logs and keeps doing. The fixture builds the copy and makes it the working folder,
// because the game and these tests name files relative to it. A test spoils files through the
// helpers, starts the game, runs passes and reads the log back from the copy. Damage has to be
// done before the step that reads the file, be it the start, a new game or the first drawing of a
// screen. The compat layer's testing state is shared by the whole process, so it is reset before
// and after a test.
class DamagedGameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder left by an earlier process with the same id would make the copies below fail on
        // files that already exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* part : {"textures", "sounds", "design", "BlankCursor.cur"})
            fs::copy(fs::path(KIVARRO_GAME_DIR) / part, folder / part, fs::copy_options::recursive);
        fs::current_path(folder);
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
    }
    void TearDown() override {
        compat::testing::resetAll();
        // The working folder goes back first, so the process is not left standing in a folder that
        // is about to be deleted.
        fs::current_path(previous);
        std::error_code ignored;
        // With the error code passed, a failed removal is ignored instead of throwing out of
        // TearDown.
        fs::remove_all(folder, ignored);
    }

    // Makes the file a folder: it exists, opens on Linux, and fails on every read.
    void makeFolder(const fs::path& file) const {
        // The file has to go first, since create_directory cannot put a folder where a file of
        // that name stands.
        fs::remove(folder / file);
        fs::create_directory(folder / file);
    }
    void overwrite(const fs::path& file, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the game opens the file.
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Reads the whole log as it is now; if there is no log file the result is an empty string.
    std::string log() const {
        std::ifstream file(folder / "DebugOutput.txt", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Taken when the fixture is constructed, before SetUp changes the working folder.
    fs::path previous = fs::current_path();
    // The process id in the name keeps test processes running side by side out of each other's
    // copies.
    fs::path folder = fs::temp_directory_path() / ("kivarro-damaged-" + std::to_string(::getpid()));
};

TEST_F(DamagedGameFolder, ACursorFileThatCannotBeReadHidesThePointerAndIsLogged) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"a folder", [this] { makeFolder("BlankCursor.cur"); }},
        {"empty", [this] { overwrite("BlankCursor.cur", ""); }},
        {"not a cursor", [this] { overwrite("BlankCursor.cur", "\x00\x00\x02\x00\xFF\xFF garbage"); }},
        {"missing", [this] { fs::remove(folder / "BlankCursor.cur"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // The case before may have left a folder, a file or nothing here. remove_all copes with
        // all three, and the copy below needs the name to be free.
        fs::remove_all(folder / "BlankCursor.cur");
        fs::copy(fs::path(KIVARRO_GAME_DIR) / "BlankCursor.cur", folder / "BlankCursor.cur");
        damage();
        compat::testing::resetAll();
        auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->currentState, MainMenu);
        EXPECT_FALSE(compat::testing::cursorFromFileIsSet());
        EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
        // The leading line break ties the match to the start of a log line.
        EXPECT_NE(log().find("\nBlankCursor.cur cannot be read"), std::string::npos) << log();
        game->runPass();
    }
}

TEST_F(DamagedGameFolder, UnreadableMenuPicturesAreToldOnceAtStartUp) {
    const fs::path splash = "textures/gui/overlays/Kivarro_Splash.bmp";
    makeFolder(splash);
    overwrite("textures/gui/buttons/start_game.bmp", "BM not a picture");
    // The answer is scripted before the start, because the box comes up inside startKivarro.
    compat::testing::scriptMessageBoxAnswer(IDOK);
    ::testing::internal::CaptureStderr();
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currentState, MainMenu);

    const auto& boxes = compat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The low four bits of a box's style hold its set of buttons; the mask drops icon and other
    // flags.
    EXPECT_EQ(boxes[0].style & 0x0F, static_cast<unsigned>(MB_OK));
    const std::wstring& text = boxes[0].text;
    // rfind from position 0 can only match at the very start, so this reads as "begins with".
    EXPECT_EQ(text.rfind(L"2 pictures of the menus cannot be read", 0), 0u) << testing::PrintToString(text);
    // Either name will do, so the test does not depend on the order in which the pictures are
    // read.
    const bool namesOne = text.find(splash.wstring()) != std::wstring::npos ||
                          text.find(L"textures/gui/buttons/start_game.bmp") != std::wstring::npos;
    EXPECT_TRUE(namesOne) << testing::PrintToString(text);
    EXPECT_NE(errors.find("2 pictures of the menus cannot be read"), std::string::npos) << errors;
    EXPECT_EQ(log().find("menus cannot be read"), std::string::npos) << "the log keeps its start-up lines";

    game->runPass();
    EXPECT_EQ(compat::testing::shownMessageBoxes().size(), 1u) << "said once";
}

// The counterpart of the damage tests: with nothing spoiled there is no box, no output and no
// complaint, so what they find comes from the damage.
TEST_F(DamagedGameFolder, AnIntactFolderStartsWithoutAWord) {
    ::testing::internal::CaptureStderr();
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(game);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
    EXPECT_EQ(errors, "");
    EXPECT_EQ(log().find("cannot be read"), std::string::npos) << log();
}

TEST_F(DamagedGameFolder, UnreadablePlayerAndGameOverPicturesAreNamedWhenTheLevelLoads) {
    const char* frame = "textures/world/sprites/zero/zero_0_3.bmp";
    const char* gameOver = "textures/gui/overlays/Game_Over.bmp";
    makeFolder(frame);
    overwrite(gameOver, "");
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    ASSERT_TRUE(game);
    // The level loads inside this call, so the log can be read straight after it, before any pass
    // has run.
    game->buttonHandler->handleCommand(*game, L"Start");
    EXPECT_EQ(game->currentState, Playing);
    const std::string text = log();
    for (const char* picture : {frame, gameOver}) {
        EXPECT_NE(text.find(std::string("\nThe picture \"") + picture + "\" cannot be read"),
                  std::string::npos)
            << text;
    }
    game->runPass();
    EXPECT_EQ(game->currentState, Playing);
}

// Picture files changed between two games, as a person editing the game's pictures changes them: the new
// game reads them again, so a picture of another size shows at its new size, and one that can no longer be
// read is said in the log and leaves the level unbuilt, as at the first game.
TEST_F(DamagedGameFolder, ANewGameReadsTheLevelsPicturesAgain) {
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    ASSERT_TRUE(game);
    game->buttonHandler->handleCommand(*game, L"Start");
    ASSERT_EQ(game->currentState, Playing);
    for (int pass = 0; pass < 3; ++pass) game->runPass();
    // A cast to a reference throws when the manager is of another type, so the test fails here and
    // not later on a null pointer.
    auto& world = dynamic_cast<DirectXTextureManager&>(game->graphics->worldTextureManager());
    // Asks for the texture anew at each call, since a new game may replace it. A missing texture
    // gives 0, which matches neither of the widths expected below.
    const auto widthOf = [&](std::int32_t id) {
        D3DSURFACE_DESC desc{};
        IDirect3DTexture9* texture = world.getTexture(id);
        if (!texture || FAILED(texture->GetLevelDesc(0, &desc))) return UINT{0};
        return desc.Width;
    };
    const std::int32_t snow = world.getTextureId(L"textures/world/tiles/snow.bmp");
    ASSERT_EQ(widthOf(snow), 64u);

    // The tile's file now holds a picture 128 wide in place of one 64 wide, so the width alone
    // tells which contents were read.
    fs::copy_file(folder / "textures/world/tiles/iceBackground.bmp", folder / "textures/world/tiles/snow.bmp",
                  fs::copy_options::overwrite_existing);
    game->startNewGame();
    EXPECT_EQ(game->currentState, Playing);
    EXPECT_EQ(world.getTextureId(L"textures/world/tiles/snow.bmp"), snow) << "the same id";
    EXPECT_EQ(widthOf(snow), 128u) << "the picture as the file is now";

    const char* frame = "textures/world/sprites/zero/zero_0_3.bmp";
    overwrite(frame, "BM not a picture any more");
    game->startNewGame();
    const std::string text = log();
    const std::string said = std::string("\nThe picture \"") + frame + "\" cannot be read";
    EXPECT_NE(text.find(said), std::string::npos) << text;
    // Looks for a second copy one character past the first. If there was no first, npos + 1 wraps
    // to 0 and the search again finds nothing, so only the check above fails.
    EXPECT_EQ(text.find(said, text.find(said) + 1), std::string::npos) << "said once";
    // The passes have no check of their own: they show that the game can go on running after a
    // level picture failed to load.
    for (int pass = 0; pass < 3; ++pass) game->runPass();
}

// A menu picture read when first drawn whose file was damaged after start-up: the screen goes on without
// it, and the log says so once, as it says a level's picture that cannot be read.
TEST_F(DamagedGameFolder, AMenuPictureDamagedAfterStartUpIsSaidOnceWhenShown) {
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    ASSERT_TRUE(game);
    game->runPass();
    const char* help = "textures/gui/overlays/Help.bmp";
    // Spoiled after the start and one pass on the main menu, but before the help screen is first
    // shown.
    overwrite(help, "BM not a picture any more");
    game->changeState(HelpScreen);
    // Five passes on the screen give five chances to log the picture, and the checks below allow
    // one.
    for (int pass = 0; pass < 5; ++pass) game->runPass();
    EXPECT_EQ(game->currentState, HelpScreen);
    const std::string text = log();
    const std::string said = std::string("\nThe picture \"") + help + "\" cannot be read";
    EXPECT_NE(text.find(said), std::string::npos) << text;
    EXPECT_EQ(text.find(said, text.find(said) + 1), std::string::npos) << "said once";
    EXPECT_EQ(text.find("spriteHandler->Draw: FAILED"), std::string::npos) << text;
}

// No device, or a sound file missing or damaged: no box, one log line naming what failed, and silence.
TEST_F(DamagedGameFolder, WithoutItsSoundTheGamePlaysSilentAndTheLogSaysWhatFailed) {
    // Each case holds its name, what it does to the sound, and the log line expected for it.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"no audio device", [] { compat::testing::failSoundCreation(true); },
         "\nSound is off: DirectSoundCreate8 failed (0x88780078)."},
        {"an effect missing", [this] { fs::remove(folder / "sounds/jump.wav"); },
         "\nSound is off: sounds/jump.wav cannot be opened."},
        {"the play music damaged",
         [this] { overwrite("sounds/play_music.wav", "RIFF\x10\0\0\0AVI garbage"); },
         "\nSound is off: sounds/play_music.wav is not a RIFF WAVE file."},
        {"an effect cut short",
         [this] {
             std::ifstream in(folder / "sounds/strike.wav", std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // Half of the bytes keep the header but not all the data it promises: a 44 byte
             // header announcing 1000 bytes would be left with 478. The bytes are in memory by
             // now, so rewriting the same file loses nothing.
             overwrite("sounds/strike.wav", bytes.substr(0, bytes.size() / 2));
         },
         "\nSound is off: sounds/strike.wav is shorter than its data chunk says."},
    };
    for (const auto& [what, damage, line] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder / "sounds");
        // Without options, copy takes the files directly in the folder and does not descend into
        // subfolders.
        fs::copy(fs::path(KIVARRO_GAME_DIR) / "sounds", folder / "sounds");
        // The reset must come before the damage: it clears what the last case set, and done later
        // it would also undo a failure that this case sets up.
        compat::testing::resetAll();
        compat::testing::captureSound(true);
        damage();
        auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
        ASSERT_TRUE(game);
        EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
        const std::string text = log();
        const auto at = text.find(line);
        EXPECT_NE(at, std::string::npos) << text;
        // The search goes on behind the matched line, so another "Sound is off" means that a
        // second cause was logged.
        EXPECT_EQ(text.find("Sound is off", at + std::string_view(line).size()), std::string::npos)
            << "one line: " << text;
        for (int pass = 0; pass < 20; ++pass) game->runPass();
        EXPECT_EQ(game->currentState, MainMenu);
        // Not a mixer left running quietly: none at all, while the passes moved the clock on.
        EXPECT_TRUE(compat::testing::capturedSound().empty());
    }
}

}  // namespace
