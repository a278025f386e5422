#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>

// The pad as keys of the key table, so that a pad press does exactly what the key it stands for does.
// Everywhere: the d-pad is the arrow keys' Up and Down and the run keys (A, D), the left stick left and right
// run too, A is Space, Start is Escape. So in play d-pad Up or A jumps and on the menus the d-pad moves the
// highlight and A carries out the highlighted button. B and X strike in play (the left button); on the menus
// B goes back (Escape) and X does nothing.
class GamepadKeys {
public:
    // This frame's pad, null when none is connected. A control keeps the key it went down as until it is
    // released, so B that resumes play from the in-game menu does not strike once play has begun.
    void update(const XINPUT_GAMEPAD* pad, bool onMenu);
    // Asked for every key at every poll, mostly with no pad at all: that answer is inline.
    bool holds(int virtualKey) const { return anyHeld && heldAs(virtualKey); }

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
    bool heldAs(int virtualKey) const;
    static bool isDown(Control control, const XINPUT_GAMEPAD& pad);
    static int keyFor(Control control, bool onMenu);  // 0: none

    struct Held {
        bool down = false;
        int key = 0;
    };
    std::array<Held, controlCount> controls{};
    bool anyHeld = false;
};
