/*
 * Turns the pad's state into virtual keys that count as held. Once a frame, update compares each
 * control with its stored state and fixes its key at the moment of the press. Key queries then
 * read only that stored state, so their answers stay the same until the next update.
 */
#include "platform/GamepadKeys.h"

namespace {
constexpr int keyA = 0x41;
constexpr int keyD = 0x44;
}  // namespace

bool GamepadKeys::isDown(Control control, const XINPUT_GAMEPAD& pad) {
    switch (control) {
        case ButtonA:
            return pad.wButtons & XINPUT_GAMEPAD_A;
        case ButtonB:
            return pad.wButtons & XINPUT_GAMEPAD_B;
        case ButtonX:
            return pad.wButtons & XINPUT_GAMEPAD_X;
        case Start:
            return pad.wButtons & XINPUT_GAMEPAD_START;
        case PadUp:
            return pad.wButtons & XINPUT_GAMEPAD_DPAD_UP;
        case PadDown:
            return pad.wButtons & XINPUT_GAMEPAD_DPAD_DOWN;
        case PadLeft:
            return pad.wButtons & XINPUT_GAMEPAD_DPAD_LEFT;
        case PadRight:
            return pad.wButtons & XINPUT_GAMEPAD_DPAD_RIGHT;
        case StickLeft:
            // The comparison is strict: a stick resting exactly on the dead zone's edge counts as
            // released.
            return pad.sThumbLX < -XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
        case StickRight:
            return pad.sThumbLX > XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
    }
    return false;
}

int GamepadKeys::keyFor(Control control, bool onMenu) {
    switch (control) {
        case ButtonA:
            return VK_SPACE;
        case ButtonB:
            return onMenu ? VK_ESCAPE : VK_LBUTTON;
        case ButtonX:
            return onMenu ? 0 : VK_LBUTTON;
        case Start:
            return VK_ESCAPE;
        // The d-pad and the stick are the arrow and run keys everywhere, as the keyboard's are: d-pad Up
        // jumps in play, and a run pushed on a menu runs once play resumes.
        case PadUp:
            return VK_UP;
        case PadDown:
            return VK_DOWN;
        case PadLeft:
        case StickLeft:
            return keyA;
        case PadRight:
        case StickRight:
            return keyD;
    }
    return 0;
}

void GamepadKeys::update(const XINPUT_GAMEPAD* pad, bool onMenu) {
    anyHeld = false;
    for (int i = 0; i < controlCount; ++i) {
        const auto control = static_cast<Control>(i);
        Held& held = controls[static_cast<std::size_t>(i)];
        // A null pad reads as every control up, so a pad unplugged in mid-press releases its keys.
        const bool down = pad && isDown(control, *pad);
        // Only the change from up to down picks a key: B pressed in play stays VK_LBUTTON even if
        // a menu opens while it is held.
        if (down && !held.down) held.key = keyFor(control, onMenu);
        if (!down) held.key = 0;
        held.down = down;
        anyHeld = anyHeld || down;
    }
}

bool GamepadKeys::heldAs(int virtualKey) const {
    // Two controls may share a key, as B and X do in play; it stays held until both are up.
    for (const Held& held : controls)
        if (held.down && held.key == virtualKey) return true;
    return false;
}
