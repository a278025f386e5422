/*
 * Runs the real window service against the headless platform and checks its window, cursor,
 * messages and shutdown. A test calls start(), which writes a cursor file and hands the service to
 * the game, then posts messages and pumps them one at a time, reading the effects from the game
 * state, the queue length and the cursor counter. Fakes that change how the window is created have
 * to be set before start(). The cursor file is built byte by byte, so the tests need no binary
 * asset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/Game.h"
#include "platform/WindowsGameOS.h"
#include "support/HeadlessFixture.h"
#include "support/TestGame.h"

namespace {

using compat::testing::cursorShowCount;
using compat::testing::queuedMessages;

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
// The low half goes first, as the cursor format is little-endian: 4264 is 0x10A8 and comes out as
// A8 10 00 00.
void put32(std::vector<std::uint8_t>& out, unsigned value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A 32 x 32 cursor file, 32 bits per pixel, every pixel transparent.
std::vector<std::uint8_t> blankCursorFile() {
    // The parts are a 6-byte directory, a 16-byte entry, a 40-byte bitmap header, 4096 bytes of
    // pixels and 128 bytes of mask, 4286 in all.
    std::vector<std::uint8_t> out;
    const unsigned pixels = 32 * 32 * 4, mask = 32 * 4;  // 32 rows of 4 mask bytes
    put16(out, 0);
    // Type 2 marks a cursor; an icon has type 1.
    put16(out, 2);
    put16(out, 1);
    out.insert(out.end(), {32, 32, 0, 0});
    put16(out, 16);  // hotspot
    put16(out, 16);
    put32(out, 40 + pixels + mask);
    // Offset of the image, which follows the 6-byte directory and this 16-byte entry.
    put32(out, 22);
    put32(out, 40);
    put32(out, 32);
    // Twice the real height, because the colour rows and the mask rows are counted together.
    put32(out, 64);
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    out.insert(out.end(), pixels, 0);
    // Set mask bits over zero pixels leave the screen as it is, which is what makes the cursor
    // invisible.
    out.insert(out.end(), mask, 0xFF);
    return out;
}

// Each test in a folder of its own: the window reads the cursor file from the working directory, and the
// tests run in parallel.
class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        home = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = home / (std::string("window_test_") + info->name());
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void start(bool withCursorFile = true) {
        if (withCursorFile) {
            const auto bytes = blankCursorFile();
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the constructor below looks for it.
            std::ofstream(cursorPath, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        auto service = std::make_unique<WindowsGameOS>(test.game, L"Kivarro", nullptr, SW_SHOWDEFAULT);
        os = service.get();
        test.game.os = std::move(service);
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        // The working directory is restored before its folder is deleted. The game and its window
        // service are members of the fixture, so they are destroyed later still, when the folder
        // is already gone.
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    static constexpr const char* cursorPath = "BlankCursor.cur";
    std::filesystem::path home;
    std::filesystem::path folder;
    TestGame test{false};
    // Owned by test.game.os and null until start() has run.
    WindowsGameOS* os = nullptr;
};

TEST_F(WindowTest, ConstructionShowsTheGameWindowBehindTheBlankCursor) {
    start();
    ASSERT_NE(os->windowHandle, nullptr);
    const auto facts = compat::testing::gameWindowFacts();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->className, L"GameWindowClass");
    EXPECT_EQ(facts->title, L"Kivarro");
    EXPECT_EQ(facts->style, static_cast<unsigned long>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(facts->visible);
    EXPECT_EQ(os->caption, L"Kivarro");

    EXPECT_EQ(os->windowInfo.rcClient.left, 0);
    EXPECT_EQ(os->windowInfo.rcClient.right, 1024);
    EXPECT_EQ(os->windowInfo.rcClient.bottom, 768);
    // WS_VISIBLE is not part of WS_OVERLAPPEDWINDOW, so this shows that the info was taken after
    // the window was shown.
    EXPECT_TRUE(os->windowInfo.dwStyle & WS_VISIBLE);

    EXPECT_TRUE(compat::testing::cursorFromFileIsSet());
    // Once at construction, then once for each of the first showing's three activation messages.
    EXPECT_EQ(cursorShowCount(), 4);
    EXPECT_EQ(test.game.currentState, MainMenu);
}

TEST_F(WindowTest, AMissingCursorFileLeavesNoCursorSet) {
    start(false);
    EXPECT_FALSE(compat::testing::cursorFromFileIsSet());  // no pointer over the window all the same
    EXPECT_NE(os->windowHandle, nullptr);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheGameThroughWmDestroy) {
    start();
    test.game.currentState = PausedMenu;  // in any state, without a question
    compat::testing::closeWindow();
    os->pumpMessages();
    EXPECT_EQ(test.game.currentState, Exiting);
    EXPECT_FALSE(compat::testing::gameWindowFacts());
    // The destroy message posted during the destruction went with the window; only the quit message waits.
    EXPECT_EQ(queuedMessages(), 1u);
    os->pumpMessages();  // the quit message reaches no window procedure
    EXPECT_EQ(queuedMessages(), 0u);
    EXPECT_EQ(test.game.currentState, Exiting);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
}

TEST_F(WindowTest, RequestShutdownOnlyPostsTheDestroyMessage) {
    start();
    os->requestShutdown();
    // The state changes only when the posted message is pumped.
    EXPECT_EQ(test.game.currentState, MainMenu);
    EXPECT_EQ(queuedMessages(), 1u);
    os->pumpMessages();
    EXPECT_EQ(test.game.currentState, Exiting);
}

TEST_F(WindowTest, OneMessageAtMostPerPump) {
    start();
    // Construction leaves the queue empty, so these two are the only messages counted below.
    PostMessageW(os->windowHandle, WM_NULL, 0, 0);
    PostMessageW(os->windowHandle, WM_NULL, 0, 0);
    os->pumpMessages();
    EXPECT_EQ(queuedMessages(), 1u);
    os->pumpMessages();
    os->pumpMessages();  // an empty queue returns at once
    EXPECT_EQ(queuedMessages(), 0u);
}

TEST_F(WindowTest, ActivationMovesAndLeavingTheFrameSetTheBlankCursorAgain) {
    start();
    const int before = cursorShowCount();
    for (UINT message :
         {WM_ACTIVATE, WM_ACTIVATEAPP, WM_WINDOWPOSCHANGED, WM_NCMOUSELEAVE, WM_MOVE, WM_SIZE}) {
        PostMessageW(os->windowHandle, message, 0, 0);
        // One pump for each post, since a pump handles a single message.
        os->pumpMessages();
    }
    EXPECT_EQ(cursorShowCount(), before + 4);  // the last two leave the cursor alone
}

TEST_F(WindowTest, MovingTheWindowDoesNotRefreshTheWindowInfo) {
    start();
    compat::testing::setClientArea(300, 200, 1024, 768);
    PostMessageW(os->windowHandle, WM_WINDOWPOSCHANGED, 0, 0);
    os->pumpMessages();
    // windowInfo keeps the values from construction; the current position has to be asked of the
    // window itself, as below.
    EXPECT_EQ(os->windowInfo.rcClient.left, 0);
    WINDOWINFO now{};
    GetWindowInfo(os->windowHandle, &now);
    EXPECT_EQ(now.rcClient.left, 300);
}

TEST_F(WindowTest, AWindowThatCannotBeCreatedLeavesNoHandle) {
    // Has to come before start(), because the constructor creates the window.
    compat::testing::failWindowCreation(true);
    start();
    EXPECT_EQ(os->windowHandle, nullptr);
    os->pumpMessages();  // harmless
    EXPECT_EQ(test.game.currentState, MainMenu);
}

TEST_F(WindowTest, AFileThatIsNoCursorGivesNoCursor) {
    const char* path = "NotACursor.cur";
    std::ofstream(path, std::ios::binary) << "BM not a cursor at all";
    EXPECT_EQ(LoadCursorFromFileW(L"NotACursor.cur"), nullptr);
    auto truncated = blankCursorFile();
    // The cut falls 38 bytes into the pixels, while the entry still promises 4264 bytes of image.
    truncated.resize(100);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(truncated.data()),
               static_cast<std::streamsize>(truncated.size()));
    EXPECT_EQ(LoadCursorFromFileW(L"NotACursor.cur"), nullptr);
    std::remove(path);
    EXPECT_EQ(LoadCursorFromFileW(L"NoSuchFile.cur"), nullptr);
}

}  // namespace
