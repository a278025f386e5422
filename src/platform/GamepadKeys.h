#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>

// The pad as keys of the key table, so that a pad press does exactly what the key it stands for does.
// In play: the d-pad or the left stick left and right run (A, D), A jumps (Space), X or B strikes (the left
// button), Start opens the in-game menu (Escape). On the menus: the d-pad up and down move the highlight (Up,
// Down), A carries out the highlighted button (Space), B goes back and Start resumes (Escape).
class GamepadKeys {
public:
    // This frame's pad, null when none is connected. A control keeps the key it went down as until it is
    // released, so B that resumes play from the in-game menu does not strike once play has begun.
    void update(const XINPUT_GAMEPAD* pad, bool onMenu);
    bool holds(int virtualKey) const;

private:
    enum Control {
        ButtonA,
        ButtonB,
        ButtonX,
        Start,
        PadUp,
        PadDown,
        PadLeft,
        PadRight,
        StickLeft,
        StickRight
    };
    static constexpr int controlCount = StickRight + 1;
    static bool isDown(Control control, const XINPUT_GAMEPAD& pad);
    static int keyFor(Control control, bool onMenu);  // 0: none

    struct Held {
        bool down = false;
        int key = 0;
    };
    std::array<Held, controlCount> controls{};
};
