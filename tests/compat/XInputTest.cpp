// XInputGetState over SDL's controllers, read through the tests' virtual pads.
#include <SDL.h>
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <xinput.h>

#include <vector>

#include "support/HeadlessFixture.h"

namespace {

using namespace compat::testing;

class XInput : public HeadlessTest {
protected:
    // Asks each index from 0 to 3 and gives one entry for each; a result other than ERROR_SUCCESS
    // counts as not connected.
    std::vector<bool> connected() {
        std::vector<bool> result;
        for (DWORD index = 0; index < XUSER_MAX_COUNT; ++index) {
            XINPUT_STATE state{};
            result.push_back(XInputGetState(index, &state) == ERROR_SUCCESS);
        }
        return result;
    }
    // ASSERT cannot be used in a function that returns a value, so a failed read is reported and
    // the test goes on with whatever is in the zeroed state.
    XINPUT_GAMEPAD read(DWORD index = 0) {
        XINPUT_STATE state{};
        EXPECT_EQ(XInputGetState(index, &state), static_cast<DWORD>(ERROR_SUCCESS));
        return state.Gamepad;
    }
};

TEST_F(XInput, WithoutAPadNothingIsConnectedAndBadArgumentsAreRefused) {
    EXPECT_EQ(connected(), (std::vector<bool>{false, false, false, false}));
    XINPUT_STATE state{};
    // Valid indexes end at XUSER_MAX_COUNT - 1, so this is the first one out of range.
    EXPECT_EQ(XInputGetState(XUSER_MAX_COUNT, &state), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
    // With a pad present, the refusal below can only come from the null pointer, not from an empty
    // index.
    ASSERT_TRUE(connectPad(0));
    EXPECT_EQ(XInputGetState(0, nullptr), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
}

TEST_F(XInput, ReadsButtonsAndTheStickAsXInputNamesThem) {
    ASSERT_TRUE(connectPad(0));
    EXPECT_EQ(read().wButtons, 0);
    const WORD buttons[] = {XINPUT_GAMEPAD_A,         XINPUT_GAMEPAD_B,         XINPUT_GAMEPAD_X,
                            XINPUT_GAMEPAD_Y,         XINPUT_GAMEPAD_START,     XINPUT_GAMEPAD_BACK,
                            XINPUT_GAMEPAD_DPAD_UP,   XINPUT_GAMEPAD_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_LEFT,
                            XINPUT_GAMEPAD_DPAD_RIGHT};
    for (WORD button : buttons) {
        setPadButton(0, button, true);
        // Compares the whole mask, so a button that also set another's bit would fail. Each is
        // released before the next for the same reason.
        EXPECT_EQ(read().wButtons, button) << std::hex << button;
        setPadButton(0, button, false);
    }
    struct Stick {
        int x, y;
    };
    // Both axes must come back exactly as set, with no dead zone taken off: even a deflection of
    // 100 arrives as 100.
    for (const Stick stick : {Stick{-32768, 32767}, Stick{32767, -32767}, Stick{-7850, 100}, Stick{0, 0}}) {
        setPadStick(0, stick.x, stick.y);
        const XINPUT_GAMEPAD pad = read();
        EXPECT_EQ(pad.sThumbLX, stick.x);
        EXPECT_EQ(pad.sThumbLY, stick.y) << "up is positive";
    }
}

TEST_F(XInput, ThePacketNumberMovesOnlyWhenTheStateChanges) {
    ASSERT_TRUE(connectPad(0));
    XINPUT_STATE first{}, second{}, third{};
    XInputGetState(0, &first);
    XInputGetState(0, &second);
    setPadButton(0, XINPUT_GAMEPAD_A, true);
    XInputGetState(0, &third);
    EXPECT_EQ(first.dwPacketNumber, second.dwPacketNumber);
    EXPECT_NE(second.dwPacketNumber, third.dwPacketNumber);
}

TEST_F(XInput, PadsArePickedUpAndDroppedWhileTheGameRuns) {
    // Pads 0 to 3 fill the four indexes, and pad 4 is connected but has none yet.
    for (int pad = 0; pad < 5; ++pad) ASSERT_TRUE(connectPad(pad));
    EXPECT_EQ(connected(), (std::vector<bool>{true, true, true, true}));  // four at most
    setPadButton(3, XINPUT_GAMEPAD_Y, true);
    EXPECT_EQ(read(3).wButtons, XINPUT_GAMEPAD_Y);

    disconnectPad(1);
    disconnectPad(2);
    // The fifth pad, waiting so far, takes the first free index; the other stays free.
    EXPECT_EQ(connected(), (std::vector<bool>{true, true, false, true}));
    // The setters count the tests' pads, while read takes an XInput index: pad 4 is now found at
    // index 1.
    setPadButton(4, XINPUT_GAMEPAD_B, true);
    EXPECT_EQ(read(1).wButtons, XINPUT_GAMEPAD_B);
    EXPECT_EQ(read(3).wButtons, XINPUT_GAMEPAD_Y);  // the others keep their index
}

}  // namespace

namespace {
// A pad pulled out and plugged in again is the same SDL device: attaching and detaching SDL's virtual
// joysticks costs more each time, which made a pad storm slower and larger without end.
TEST_F(XInput, APadPulledOutAndPluggedInAgainIsTheSameDeviceAndComesBackReleased) {
    ASSERT_TRUE(connectPad(0));
    ASSERT_EQ(SDL_NumJoysticks(), 1);
    // SDL gives a device a new instance ID each time it is attached, so an unchanged ID at the end
    // shows it was never detached.
    const SDL_JoystickID first = SDL_JoystickGetDeviceInstanceID(0);
    // Button and stick are still held when the first cycle pulls the pad out, so the zeros checked
    // after it returns are not just values nobody had set.
    setPadButton(0, XINPUT_GAMEPAD_A, true);
    setPadStick(0, 20000, -5000);
    EXPECT_EQ(read().wButtons, XINPUT_GAMEPAD_A);
    for (int cycle = 0; cycle < 100; ++cycle) {
        disconnectPad(0);
        EXPECT_EQ(connected(), (std::vector<bool>{false, false, false, false}));
        setPadButton(0, XINPUT_GAMEPAD_B, true);  // a pad pulled out takes no presses
        ASSERT_TRUE(connectPad(0));
        const XINPUT_GAMEPAD pad = read();
        EXPECT_EQ(pad.wButtons, 0);
        EXPECT_EQ(pad.sThumbLX, 0);
        EXPECT_EQ(pad.sThumbLY, 0);
    }
    // A device added by each cycle and left behind would make this 101.
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    EXPECT_EQ(SDL_JoystickGetDeviceInstanceID(0), first);
}
}  // namespace
