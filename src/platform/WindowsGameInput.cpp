/*
 * Turns the state of the keyboard, mouse and controllers into per-frame key states, and the screen
 * pointer into game pixels. Each poll reads the pads first, hands them to padKeys, then merges
 * real keys and pad keys into keyStates. A query between polls shares the system's pressed bit
 * with the poll, so it leaves any press it takes in pressedSincePoll.
 */
#include "platform/WindowsGameInput.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/GameScreen.h"
#include "platform/PictureArea.h"

namespace {
// GetAsyncKeyState's two bits: down now, and pressed since the key's last call.
struct KeyBits {
    bool down;
    bool pressed;
};
KeyBits readKey(int virtualKey) {
    const auto bits = static_cast<std::uint16_t>(GetAsyncKeyState(virtualKey));
    return {(bits & 0x8000u) != 0, (bits & 0x0001u) != 0};
}

// Only the horizontal axis counts; a stick pushed straight up is still centred here.
bool stickOffCentre(const XINPUT_GAMEPAD& pad) {
    return pad.sThumbLX < -XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE ||
           pad.sThumbLX > XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
}

LONG scaleToScreen(LONG position, LONG clientSize, LONG screenSize) {
    if (clientSize <= 0) return position;  // minimised: nothing to scale by
    // The product is taken in 64 bits so that it cannot overflow before the division. Position 400
    // in a client 800 wide becomes 400 * 1024 / 800 = 512.
    return static_cast<LONG>(static_cast<std::int64_t>(position) * screenSize / clientSize);
}
}  // namespace

void WindowsGameInput::pollKeyboard() {
    const bool focused = hasFocus();
    const std::optional<XINPUT_GAMEPAD> pad = focused ? readPads() : std::nullopt;
    // Must come before the key loop, which asks padKeys.holds for each code. Without focus or a
    // pad it receives null.
    padKeys.update(pad ? &*pad : nullptr, menuShown);
    reading.focused = focused;
    reading.pad = pad ? PadReading{true, pad->wButtons, pad->sThumbLX, pad->sThumbLY} : PadReading{};
    // One walk over the keys: each key's state depends on its own reading alone.
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        // Read even without focus: the call clears the pressed bit, so a press made in another
        // program is not taken for a new one when the focus returns.
        const KeyBits bits = readKey(code);
        const bool pressed = bits.pressed || std::exchange(pressedSincePoll[index], false);
        const bool down = focused && bits.down;
        // A press and release between two polls counts as one frame's press, and as down in that frame.
        const bool tappedNow = focused && pressed && !bits.down;
        reading.keysDown[index] = down;
        reading.keysTapped[index] = tappedNow;
        tapped[index] = tappedNow;
        KeyState& key = keyStates[index];
        key.isDown = down || tappedNow || (focused && padKeys.holds(code));
        if (!key.isDown) {
            key.pressedThisFrame = false;
            key.wasDown = false;
        } else {
            // A tap is a new press even if the key was down at the last poll, since it must have
            // been released in between. A key merely held reports its press in the first frame
            // only.
            key.pressedThisFrame = tappedNow || !key.wasDown;
            key.wasDown = true;
        }
    }
}

void WindowsGameInput::updateCursorPosition() {
    POINT point{0, 0};
    GetCursorPos(&point);
    ScreenToClient(gameWindow, &point);
    // Over the bars the pointer is clamped to the picture's edge.
    const RECT picture = pictureAreaOf(gameWindow);
    point.x = scaleToScreen(point.x - picture.left, picture.right - picture.left, gameScreenWidth);
    point.y = scaleToScreen(point.y - picture.top, picture.bottom - picture.top, gameScreenHeight);
    const POINT before = mousePoint;
    mousePoint.x = std::clamp<LONG>(point.x, 0, gameScreenWidth - 1);
    mousePoint.y = std::clamp<LONG>(point.y, 0, gameScreenHeight - 1);
    // Compared after clamping, so movement that stays within the bars does not count as moved.
    moved = mousePoint.x != before.x || mousePoint.y != before.y;
}

bool WindowsGameInput::leftButtonDownNow() const {
    if (!hasFocus()) return false;
    const KeyBits bits = readKey(VK_LBUTTON);
    // The low bit this call takes belongs to the next poll.
    if (bits.pressed) pressedSincePoll[VK_LBUTTON] = true;
    // A tap stays down until the next poll, which lets clickedThisFrame see a click that was
    // already released when it asks.
    return bits.down || tapped[VK_LBUTTON] || padKeys.holds(VK_LBUTTON);
}

std::optional<XINPUT_GAMEPAD> WindowsGameInput::readPads() {
    std::optional<XINPUT_GAMEPAD> merged;
    bool stickTaken = false;
    for (DWORD index = 0; index < XUSER_MAX_COUNT; ++index) {
        int& wait = framesUntilPadRetry[index];
        if (wait > 0) {
            --wait;
            continue;
        }
        XINPUT_STATE state{};
        if (XInputGetState(index, &state) != ERROR_SUCCESS) {
            // This frame's request is the first of the 32, so 31 frames are skipped and the next
            // one asks again.
            wait = padRetryFrames - 1;
            continue;
        }
        const XINPUT_GAMEPAD& pad = state.Gamepad;
        if (!merged) {
            // The first pad that answers supplies every field; later pads add their buttons, and
            // their stick only while no earlier one is off centre.
            merged = pad;
            stickTaken = stickOffCentre(pad);
            continue;
        }
        merged->wButtons |= pad.wButtons;
        if (!stickTaken && stickOffCentre(pad)) {
            // Both axes come from the same pad, so the merged stick never mixes two.
            merged->sThumbLX = pad.sThumbLX;
            merged->sThumbLY = pad.sThumbLY;
            stickTaken = true;
        }
    }
    return merged;
}
