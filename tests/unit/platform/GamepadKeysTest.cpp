// The pad as keys: what each control stands for in play and on the menus, and how a held control keeps it.
#include <gtest/gtest.h>
#include <windows.h>
#include <xinput.h>

#include <vector>

#include "platform/GamepadKeys.h"

namespace {

// Windows has no VK_ names for letters; their key codes are the capital letters' character codes.
constexpr int keyA = 0x41, keyD = 0x44;
// Only these keys are looked at, and heldKeys reports them in this order, so an expected list with
// several keys must follow it.
constexpr int watched[] = {keyA, keyD, VK_SPACE, VK_LBUTTON, VK_ESCAPE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};

std::vector<int> heldKeys(const GamepadKeys& keys) {
    std::vector<int> held;
    for (int key : watched)
        if (keys.holds(key)) held.push_back(key);
    return held;
}

// The empty braces zero every other control, so just the given buttons and the stick's sideways
// position can produce a key.
XINPUT_GAMEPAD padWith(WORD buttons, SHORT stickX = 0) {
    XINPUT_GAMEPAD pad{};
    pad.wButtons = buttons;
    pad.sThumbLX = stickX;
    return pad;
}

TEST(GamepadKeys, EachControlStandsForItsKeyInPlayAndOnTheMenus) {
    struct Case {
        const char* control;
        XINPUT_GAMEPAD pad;
        std::vector<int> inPlay;
        std::vector<int> onMenu;
    };
    const Case cases[] = {
        // The d-pad and the stick stand for the same keys in play and on the menus, as keys do.
        {"d-pad left", padWith(XINPUT_GAMEPAD_DPAD_LEFT), {keyA}, {keyA}},
        {"d-pad right", padWith(XINPUT_GAMEPAD_DPAD_RIGHT), {keyD}, {keyD}},
        {"d-pad up", padWith(XINPUT_GAMEPAD_DPAD_UP), {VK_UP}, {VK_UP}},
        {"d-pad down", padWith(XINPUT_GAMEPAD_DPAD_DOWN), {VK_DOWN}, {VK_DOWN}},
        {"stick left past the dead zone", padWith(0, -7850), {keyA}, {keyA}},
        {"stick right past the dead zone", padWith(0, 7850), {keyD}, {keyD}},
        {"stick left inside the dead zone", padWith(0, -7849), {}, {}},
        {"stick right inside the dead zone", padWith(0, 7849), {}, {}},
        {"A", padWith(XINPUT_GAMEPAD_A), {VK_SPACE}, {VK_SPACE}},
        {"B", padWith(XINPUT_GAMEPAD_B), {VK_LBUTTON}, {VK_ESCAPE}},
        {"X", padWith(XINPUT_GAMEPAD_X), {VK_LBUTTON}, {}},
        {"Y", padWith(XINPUT_GAMEPAD_Y), {}, {}},
        {"Start", padWith(XINPUT_GAMEPAD_START), {VK_ESCAPE}, {VK_ESCAPE}},
        {"Back", padWith(XINPUT_GAMEPAD_BACK), {}, {}},
    };
    for (const Case& c : cases) {
        GamepadKeys play, menu;
        play.update(&c.pad, false);
        menu.update(&c.pad, true);
        EXPECT_EQ(heldKeys(play), c.inPlay) << c.control;
        EXPECT_EQ(heldKeys(menu), c.onMenu) << c.control;
    }
}

TEST(GamepadKeys, AHeldControlKeepsItsKeyUntilReleased) {
    GamepadKeys keys;
    const XINPUT_GAMEPAD b = padWith(XINPUT_GAMEPAD_B);
    keys.update(&b, true);  // B on the in-game menu: back to play
    keys.update(&b, false);
    EXPECT_EQ(heldKeys(keys), std::vector<int>{VK_ESCAPE});  // not a strike
    const XINPUT_GAMEPAD none = padWith(0);
    keys.update(&none, false);
    keys.update(&b, false);
    EXPECT_EQ(heldKeys(keys), std::vector<int>{VK_LBUTTON});  // a new press in play strikes

    GamepadKeys x;
    const XINPUT_GAMEPAD strike = padWith(XINPUT_GAMEPAD_X);
    x.update(&strike, false);  // a strike in play...
    x.update(&strike, true);   // ...stays one when a menu opens under it, as the held button does
    EXPECT_EQ(heldKeys(x), std::vector<int>{VK_LBUTTON});
}

// In play both X and B stand for the left mouse button. Releasing B alone must not release the
// key, since X still holds it.
TEST(GamepadKeys, TwoControlsOnOneKeyHoldItUntilBothAreUp) {
    GamepadKeys keys;
    const XINPUT_GAMEPAD both = padWith(XINPUT_GAMEPAD_X | XINPUT_GAMEPAD_B);
    const XINPUT_GAMEPAD onlyX = padWith(XINPUT_GAMEPAD_X);
    keys.update(&both, false);
    keys.update(&onlyX, false);
    EXPECT_TRUE(keys.holds(VK_LBUTTON));
    // A null pad lets go of everything, so unplugging it during a press leaves no key stuck.
    keys.update(nullptr, false);  // the pad is gone
    EXPECT_TRUE(heldKeys(keys).empty());
}

}  // namespace
