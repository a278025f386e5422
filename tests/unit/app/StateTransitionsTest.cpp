/*
 * Checks the game's state machine on fakes: which state each command, key or event leads to, what
 * happens to the level, and which confirmation boxes are shown. Most transitions sit in one table,
 * where each row reaches a starting state, fires a trigger, and names the expected state and
 * flags. The separate tests cover box texts, exact command matching, mouse-over flags, and the
 * rebuilding of the level. Answers to message boxes are scripted before the command that asks for
 * them.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "game/play/CollisionContext.h"
#include "game/play/Collisions.h"
#include "game/play/Snowballs.h"
#include "gui/GameGui.h"
#include "support/TestGame.h"
#include "world/GameWorld.h"

namespace {

constexpr int escapeKey = 0x1B;  // the virtual-key code of Escape

// A game on the fakes with no level files, so entering Playing builds an empty world.
struct Transitions : ::testing::Test {
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
        // Held by pointer so that SetUp can be run again within a test: each call drops the old
        // game and puts a new one in the main menu.
        t = std::make_unique<TestGame>();
        t->game.world->levelFiles.clear();
    }
    void TearDown() override { compat::testing::resetAll(); }

    // An answer of 0 scripts nothing, for commands that must not ask; IDYES and IDNO are both
    // nonzero. The answer is queued before the command because the box is shown while the command
    // runs.
    void command(const wchar_t* text, int answer = 0) {
        if (answer) compat::testing::scriptMessageBoxAnswer(answer);
        t->game.buttonHandler->handleCommand(t->game, text);
    }
    void pressEscape() {
        t->input->keyStates[escapeKey] = KeyState{true, true, true};
        t->runFrames(1);
        // Released after one pass. Left down, the key would be seen as pressed again on the next
        // pass and could switch between play and the menu once more.
        t->input->keyStates[escapeKey] = KeyState{};
    }

    std::unique_ptr<TestGame> t;
};

// One transition: reachStart brings a new game to the state named by from, trigger fires the
// change, and the remaining fields are what must hold afterwards.
struct Row {
    const char* name;
    std::function<void(Transitions&)> reachStart;
    GameState from;
    std::function<void(Transitions&)> trigger;
    GameState to;
    bool levelLoadedAfter;
    bool inGameAfter;
};

void none(Transitions&) {}
void startGame(Transitions& f) {
    f.command(L"Start");
}
void pauseGame(Transitions& f) {
    startGame(f);
    f.pressEscape();
}
// The game must be started first, because showGameOver is given the collision context by
// dereferencing its pointer.
void loseGame(Transitions& f) {
    startGame(f);
    showGameOver(*f.t->game.collisionContext, f.t->game);
}

// The two flags agree in every row. Among rows that start within a game, only a confirmed Exit
// ends with both false, and it leads to the main menu; outside a game the same command leads to
// Exiting. Destroying the window in play also leads to Exiting but leaves both flags true.
const Row rows[] = {
    {"Start from the main menu builds a level", none, MainMenu, startGame, Playing, true, true},
    {"Controls from the main menu", none, MainMenu, [](Transitions& f) { f.command(L"Controls"); },
     ControlsScreen, false, false},
    {"Help from the main menu", none, MainMenu, [](Transitions& f) { f.command(L"Help"); }, HelpScreen, false,
     false},
    {"About from the main menu", none, MainMenu, [](Transitions& f) { f.command(L"About"); }, AboutScreen,
     false, false},
    {"Exit confirmed outside a game", none, MainMenu, [](Transitions& f) { f.command(L"Exit", IDYES); },
     Exiting, false, false},
    {"Exit declined changes nothing", none, MainMenu, [](Transitions& f) { f.command(L"Exit", IDNO); },
     MainMenu, false, false},
    {"Quit outside a game returns to the main menu", [](Transitions& f) { f.command(L"Help"); }, HelpScreen,
     [](Transitions& f) { f.command(L"Quit"); }, MainMenu, false, false},
    {"Quit during a game returns to the in-game menu",
     [](Transitions& f) {
         // The same screen and the same Quit as in the row above, but opened from a paused game,
         // so the way back is the in-game menu.
         pauseGame(f);
         f.command(L"Controls");
     },
     ControlsScreen, [](Transitions& f) { f.command(L"Quit"); }, PausedMenu, true, true},
    {"Escape in play opens the in-game menu", startGame, Playing, [](Transitions& f) { f.pressEscape(); },
     PausedMenu, true, true},
    {"Escape in the in-game menu resumes", pauseGame, PausedMenu, [](Transitions& f) { f.pressEscape(); },
     Playing, true, true},
    {"Start in the in-game menu resumes", pauseGame, PausedMenu, [](Transitions& f) { f.command(L"Start"); },
     Playing, true, true},
    {"A game over", startGame, Playing,
     [](Transitions& f) { showGameOver(*f.t->game.collisionContext, f.t->game); }, GameOver, true, true},
    {"New Game confirmed in the in-game menu", pauseGame, PausedMenu,
     [](Transitions& f) { f.command(L"New Game", IDYES); }, Playing, true, true},
    {"New Game declined in the in-game menu", pauseGame, PausedMenu,
     [](Transitions& f) { f.command(L"New Game", IDNO); }, PausedMenu, true, true},
    {"New Game confirmed after a game over", loseGame, GameOver,
     [](Transitions& f) { f.command(L"New Game", IDYES); }, Playing, true, true},
    {"Information screens from the in-game menu", pauseGame, PausedMenu,
     [](Transitions& f) { f.command(L"About"); }, AboutScreen, true, true},
    {"Exit confirmed in the in-game menu", pauseGame, PausedMenu,
     [](Transitions& f) { f.command(L"Exit", IDYES); }, MainMenu, false, false},
    {"Exit confirmed after a game over", loseGame, GameOver,
     [](Transitions& f) { f.command(L"Exit", IDYES); }, MainMenu, false, false},
    {"Exit declined after a game over", loseGame, GameOver, [](Transitions& f) { f.command(L"Exit", IDNO); },
     GameOver, true, true},
    {"The window destroyed in play", startGame, Playing,
     [](Transitions& f) { f.t->game.changeState(Exiting); }, Exiting, true, true},
};

}  // namespace

TEST_F(Transitions, EveryTransitionWithItsFlags) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Gives each row its own game and no answers left from the row before.
        SetUp();
        row.reachStart(*this);
        // An ASSERT ends the whole test, later rows included, since a trigger fired from the wrong
        // state would tell nothing.
        ASSERT_EQ(t->game.currentState, row.from);
        row.trigger(*this);
        EXPECT_EQ(t->game.currentState, row.to);
        EXPECT_EQ(t->game.levelLoaded, row.levelLoadedAfter);
        EXPECT_EQ(t->game.inGame, row.inGameAfter);
        EXPECT_EQ(compat::testing::pendingMessageBoxAnswers(), 0u) << "every scripted box was asked";
    }
}

TEST_F(Transitions, TheConfirmationsAskWithTheirOwnWords) {
    // No is answered here so that the game stays in the main menu and can be started next. The New
    // Game box then appears because a game is under way.
    command(L"Exit", IDNO);
    startGame(*this);
    command(L"New Game", IDNO);
    const auto& boxes = compat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, L"Are you sure?");
    EXPECT_EQ(boxes[0].text, L"Are you sure you want to exit?");
    EXPECT_EQ(boxes[0].style, static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(boxes[1].caption, L"New Game?");
    EXPECT_EQ(boxes[1].text, L"Are you sure you want to start a new game?");
}

TEST_F(Transitions, NewGameOutsideAGameDoesNotAsk) {
    // No answer is scripted, as no box may appear.
    command(L"New Game");
    EXPECT_EQ(t->game.currentState, Playing);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
}

TEST_F(Transitions, CommandsMatchExactlyAndCaseSensitively) {
    for (const wchar_t* text : {L"exit", L"Exit ", L" Start", L"START", L"Quit\n", L"", L"Resume"}) {
        command(text);
        // Each text must leave the main menu in place, which is also where the next one starts.
        // PrintToString quotes the text, so a trailing space or newline shows in a failure
        // message.
        EXPECT_EQ(t->game.currentState, MainMenu) << testing::PrintToString(std::wstring(text));
    }
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
}

TEST_F(Transitions, EnteringAScreenResetsItsMouseOverForTheOrigin) {
    GuiScreen& controls = *t->game.gui->screenAt(ControlsScreen);
    // Puts the flags at a point away from the Quit button, so that only a reset on entering the
    // screen can set its flag.
    controls.updateMouseOver(900, 700);
    command(L"Controls");
    EXPECT_TRUE(controls.buttons[0]->mouseOver) << "the Quit button lies at 0, 0";

    GuiScreen& mainMenu = *t->game.gui->screenAt(MainMenu);
    // Had the main menu been reset for 0, 0 as the Controls screen was, Start's flag would be gone
    // after Quit.
    mainMenu.updateMouseOver(450, 350);  // over Start
    command(L"Quit");
    EXPECT_TRUE(mainMenu.buttons[1]->mouseOver) << "the main menu keeps its flags";
}

TEST_F(Transitions, AStateWithoutAScreenOnlySetsTheState) {
    t->game.changeState(static_cast<GameState>(42));
    EXPECT_EQ(t->game.currentState, 42);
    t->game.changeState(Exiting);
    EXPECT_EQ(t->game.currentState, Exiting);
}

TEST_F(Transitions, ResumingKeepsTheLevelAndANewGameBuildsAnother) {
    startGame(*this);
    // Kept only to compare addresses; it must not be dereferenced once a new game has replaced the
    // context.
    CollisionContext* firstContext = t->game.collisionContext.get();
    // Where this game has got to: a snowball rolled in, as play would have moved it.
    const float rolledTo = 123.0f;
    t->game.snowballs.front().physics->x = rolledTo;
    pauseGame(*this);  // Start resumes, Escape pauses again
    command(L"Start");
    EXPECT_EQ(t->game.collisionContext.get(), firstContext);
    ASSERT_EQ(t->game.snowballs.size(), 50u);
    EXPECT_EQ(t->game.snowballs.front().physics->x, rolledTo) << "resuming rebuilt the level";

    pressEscape();
    command(L"New Game", IDYES);
    EXPECT_EQ(t->game.currentState, Playing);
    // Only its presence is checked, because a new context may be allocated at the old address. The
    // snowballs' positions below show that the level was rebuilt.
    EXPECT_NE(t->game.collisionContext.get(), nullptr);
    ASSERT_EQ(t->game.snowballs.size(), 50u);
    // A level of its own: every snowball back beyond the right edge, none where the last game left it.
    for (const Snowball& snowball : t->game.snowballs) {
        EXPECT_EQ(snowball.physics->x, static_cast<float>(t->game.world->worldWidth + 1000));
    }
}

TEST_F(Transitions, WithoutALevelFileEachNewGameStillReplacesTheSnowballs) {
    startGame(*this);
    EXPECT_EQ(t->game.world->layers.size(), 0u);
    EXPECT_EQ(t->game.world->spriteManager.player, nullptr);
    for (int i = 0; i < 3; ++i) {
        pressEscape();
        command(L"New Game", IDYES);
    }
    // The start and three new games build the snowballs four times. Adding without replacing would
    // leave 200 sprites here, not 50.
    EXPECT_EQ(t->game.world->spriteManager.sprites.size(), 50u);
    EXPECT_EQ(t->game.world->spriteManager.spriteTypes.size(), 50u);
}
