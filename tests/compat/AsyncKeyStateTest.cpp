// GetAsyncKeyState's two bits over the scripted keys: the high bit while held, the low bit once for a press
// since the key's last call, for keys and mouse buttons alike.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "support/HeadlessFixture.h"

namespace {

using compat::testing::setKeyDown;

class AsyncKeyState : public HeadlessTest {};

constexpr SHORT held = static_cast<SHORT>(0x8000);
constexpr SHORT pressed = 0x0001;

TEST_F(AsyncKeyState, TheLowBitTellsOfOnePressSinceTheLastCall) {
    for (const int key : {int{'D'}, VK_SPACE, VK_LBUTTON, VK_RBUTTON}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(GetAsyncKeyState(key), 0);

        setKeyDown(key, true);
        EXPECT_EQ(GetAsyncKeyState(key), held | pressed) << "newly down";
        EXPECT_EQ(GetAsyncKeyState(key), held) << "still down, no new press";
        setKeyDown(key, true);
        EXPECT_EQ(GetAsyncKeyState(key), held) << "down again while down is no press";

        setKeyDown(key, false);
        EXPECT_EQ(GetAsyncKeyState(key), 0);

        // Down and up between two calls: not held, but pressed, and told once.
        setKeyDown(key, true);
        setKeyDown(key, false);
        EXPECT_EQ(GetAsyncKeyState(key), pressed);
        EXPECT_EQ(GetAsyncKeyState(key), 0);

        // Two such presses before a call are one.
        setKeyDown(key, true);
        setKeyDown(key, false);
        setKeyDown(key, true);
        setKeyDown(key, false);
        EXPECT_EQ(GetAsyncKeyState(key), pressed);
        EXPECT_EQ(GetAsyncKeyState(key), 0);
    }
}

TEST_F(AsyncKeyState, APressIsToldForItsOwnKeyOnlyAndForgottenByAReset) {
    setKeyDown('A', true);
    setKeyDown('A', false);
    EXPECT_EQ(GetAsyncKeyState('D'), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
    compat::testing::resetAll();
    EXPECT_EQ(GetAsyncKeyState('A'), 0);
}

}  // namespace
