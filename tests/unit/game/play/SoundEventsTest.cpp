// When the game plays its sounds: each effect in the pass of its event, the music of the screen shown, M.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "core/GameSound.h"
#include "game/play/CollisionContext.h"
#include "game/play/Collisions.h"
#include "gui/GameGui.h"
#include "support/LevelFixture.h"

namespace {

using Effects = std::vector<SoundEffect>;
using Change = FakeSound::MusicChange;
constexpr int keyM = 0x4D;

struct SoundGame : PlayFixture {
    FakeSound& sound() { return *t->sound; }
    void handleKeys() { t->game.keyHandler->handleKeys(t->game); }
    Snowball& place(std::size_t i, float x, float velocityX) {
        Snowball& b = t->game.snowballs[i];
        b.physics->x = b.box->x = x;
        b.physics->velocityX = velocityX;
        return b;
    }
    void collide() { applyPhysicsAndCollisions(*t->game.collisionContext, t->game); }
    // Puts the pointer over the screen's button i.
    void pointAt(std::size_t i) {
        const GuiButton& button = *t->game.gui->screenAt(t->game.currentState)->buttons[i];
        t->input->pointerX = button.x + 5;
        t->input->pointerY = button.y + 5;
    }
};

struct SoundEvents : SoundGame, ::testing::Test {};

TEST_F(SoundEvents, EachEffectStartsWithItsEventAndOnlyThen) {
    struct Case {
        const char* name;
        std::function<void(SoundGame&)> act;
        Effects expected;
    };
    const Case cases[] = {
        {"a jump from the ground",
         [](SoundGame& f) {
             f.press(VK_SPACE);
             f.handleKeys();
         },
         {SoundEffect::Jump}},
        {"no impulse in the air, no jump sound",
         [](SoundGame& f) {
             f.player().airborne = true;
             f.press(VK_SPACE);
             f.handleKeys();
         },
         {}},
        {"a strike started",
         [](SoundGame& f) {
             f.press(VK_LBUTTON);
             compat::testing::setKeyDown(VK_LBUTTON, true);
             f.handleKeys();
             compat::testing::setKeyDown(VK_LBUTTON, false);
         },
         {SoundEffect::Strike}},
        // Copies started together add in phase and clip: one knock a pass, however many were knocked.
        {"two snowballs knocked away in one pass",
         [](SoundGame& f) {
             f.player().currentState = 6;  // striking right
             f.place(0, 250, -5);
             f.place(2, 230, -8);
             f.collide();
         },
         {SoundEffect::Knock}},
        {"three snowballs in one stack, a jump in the same pass",
         [](SoundGame& f) {
             f.press(VK_SPACE);
             f.handleKeys();
             f.player().currentState = 4;  // jumping right
             for (int i = 0; i < 3; ++i) f.place(i, 250, -5);
             f.collide();
         },
         {SoundEffect::Jump, SoundEffect::Knock}},
        {"two contacts in one pass end the game once",
         [](SoundGame& f) {
             f.place(0, 250, -5);
             f.place(2, 230, -5);
             f.collide();
         },
         {SoundEffect::GameOver}},
        {"a snowball far off",
         [](SoundGame& f) {
             f.place(0, 1500, -5);
             f.collide();
         },
         {}},
        {"a command carried out",
         [](SoundGame& f) { f.t->game.buttonHandler->handleCommand(f.t->game, L"Controls"); },
         {SoundEffect::Activate}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundGame g;
        g.start();
        g.sound().effects.clear();
        g.sound().startedThisPass.clear();  // the Start command's own sound
        c.act(g);
        EXPECT_EQ(g.sound().effects, c.expected);
        EXPECT_EQ(g.sound().startedThisPass, c.expected);
    }
}

TEST_F(SoundEvents, TheMusicFollowsTheScreenAndPauseResumesIt) {
    t->runFrames(1);  // the main menu
    start();
    t->runFrames(1);
    press(VK_ESCAPE);  // the in-game menu
    t->runFrames(1);
    releaseAll();
    t->game.buttonHandler->handleCommand(t->game, L"Start");  // back to play, where it was
    t->runFrames(1);
    t->input->focused = false;  // the pause by focus loss: that pass reads as an Escape press
    t->runFrames(1);
    releaseAll();
    t->game.buttonHandler->handleCommand(t->game, L"Help");
    t->runFrames(2);
    EXPECT_EQ(sound().musicChanges, (std::vector<Change>{{Music::None, Music::Menu},
                                                         {Music::Menu, Music::Play},
                                                         {Music::Play, Music::None},
                                                         {Music::None, Music::Play},
                                                         {Music::Play, Music::None},
                                                         {Music::None, Music::Menu}}));
    // Only a new level starts the play music from its beginning; resuming does not.
    EXPECT_EQ(sound().rewound, std::vector<Music>{Music::Play});
}

// The music volume is set on the options screen: the menu music goes on playing there.
TEST_F(SoundEvents, TheMenuMusicPlaysOnTheOptionsScreen) {
    t->runFrames(1);
    t->game.buttonHandler->handleCommand(t->game, L"Options");
    t->runFrames(2);
    ASSERT_EQ(t->game.currentState, OptionsScreen);
    EXPECT_EQ(sound().musicChanges, (std::vector<Change>{{Music::None, Music::Menu}}));
}

TEST_F(SoundEvents, MTurnsEverySoundOffAndOnAgainAndTheLogSaysSo) {
    start();
    t->runFrames(1);
    sound().effects.clear();
    press(keyM);
    t->runFrames(1);
    releaseAll();
    EXPECT_TRUE(sound().isMuted());
    EXPECT_EQ(sound().musicChanges.back(), (Change{Music::Play, Music::None}));
    press(VK_SPACE);  // a jump while muted is silent and not listed
    t->runFrames(1);
    EXPECT_TRUE(sound().effects.empty());
    EXPECT_TRUE(sound().startedThisPass.empty());
    releaseAll();
    press(keyM);
    t->runFrames(1);
    EXPECT_FALSE(sound().isMuted());
    EXPECT_EQ(sound().musicChanges.back(), (Change{Music::None, Music::Play}));
    const std::string log = logText();
    const auto off = log.find("Sound off (M).");
    ASSERT_NE(off, std::string::npos) << log;
    EXPECT_NE(log.find("Sound on (M).", off), std::string::npos) << log;
}

TEST_F(SoundEvents, AHighlightMovingWithinAScreenIsHeardOnce) {
    t->runFrames(1);
    pointAt(0);
    t->runFrames(2);  // moved onto a button, then kept there
    EXPECT_EQ(sound().effects, Effects{SoundEffect::Highlight});
    pointAt(1);
    t->runFrames(1);
    EXPECT_EQ(sound().effects, (Effects{SoundEffect::Highlight, SoundEffect::Highlight}));
    // A screen opened under the pointer is announced by its command, not by a highlight.
    sound().effects.clear();
    t->game.buttonHandler->handleCommand(t->game, L"Controls");
    pointAt(0);
    t->runFrames(1);
    EXPECT_EQ(sound().effects, Effects{SoundEffect::Activate});
}

TEST(GameSoundService, AsksForAPieceOnceAndBringsTheWantedMusicBackAfterMute) {
    FakeSound sound;
    sound.playMusic(Music::Menu);
    sound.playMusic(Music::Menu);
    sound.setMuted(true);
    sound.playMusic(Music::Play);  // wanted while muted: heard once sound is back
    sound.setMuted(false);
    EXPECT_EQ(sound.musicChanges,
              (std::vector<Change>{
                  {Music::None, Music::Menu}, {Music::Menu, Music::None}, {Music::None, Music::Play}}));
}

}  // namespace
