// Keys and mouse buttons as SDL's keyboard and mouse-button state hold them, and the presses SDL's
// key and button events report. SDL's keyboard state changes only when events are pumped, which PeekMessageW
// does.
#include <SDL.h>
#include <windows.h>

#include <array>
#include <initializer_list>

#include "backends/window/window_backend.h"
#include "input_keys.h"

namespace compat::detail {
namespace {

bool anyScancodeDown(const Uint8* state, std::initializer_list<SDL_Scancode> codes) {
    for (SDL_Scancode code : codes) {
        if (state[code]) return true;
    }
    return false;
}

// The virtual key of a mouse button, 0 for none.
int buttonKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0x01;
        case SDL_BUTTON_RIGHT:
            return 0x02;
        case SDL_BUTTON_MIDDLE:
            return 0x04;
        case SDL_BUTTON_X1:
            return 0x05;
        case SDL_BUTTON_X2:
            return 0x06;
        default:
            return 0;
    }
}

// Whether a keyboard state (indexed by scancode) holds the key down.
bool keyDownIn(const Uint8* state, int vk) {
    // Letters by the character on the key, as Windows names them; the rest by position.
    if (vk >= 'A' && vk <= 'Z')
        return state[SDL_GetScancodeFromKey(static_cast<SDL_Keycode>('a' + vk - 'A'))];
    if (vk >= '1' && vk <= '9') return state[SDL_SCANCODE_1 + (vk - '1')];
    if (vk == '0') return state[SDL_SCANCODE_0];
    if (vk >= 0x60 && vk <= 0x69)
        return state[vk == 0x60 ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + (vk - 0x61)];
    if (vk >= 0x70 && vk <= 0x7B) return state[SDL_SCANCODE_F1 + (vk - 0x70)];
    switch (vk) {
        case 0x08:
            return state[SDL_SCANCODE_BACKSPACE];
        case 0x09:
            return state[SDL_SCANCODE_TAB];
        case 0x0D:
            return anyScancodeDown(state, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER});
        case 0x10:
            return anyScancodeDown(state, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT});
        case 0x11:
            return anyScancodeDown(state, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL});
        case 0x12:
            return anyScancodeDown(state, {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT});
        case 0x13:
            return state[SDL_SCANCODE_PAUSE];
        case 0x14:
            return state[SDL_SCANCODE_CAPSLOCK];
        case 0x1B:
            return state[SDL_SCANCODE_ESCAPE];
        case 0x20:
            return state[SDL_SCANCODE_SPACE];
        case 0x21:
            return state[SDL_SCANCODE_PAGEUP];
        case 0x22:
            return state[SDL_SCANCODE_PAGEDOWN];
        case 0x23:
            return state[SDL_SCANCODE_END];
        case 0x24:
            return state[SDL_SCANCODE_HOME];
        case 0x25:
            return state[SDL_SCANCODE_LEFT];
        case 0x26:
            return state[SDL_SCANCODE_UP];
        case 0x27:
            return state[SDL_SCANCODE_RIGHT];
        case 0x28:
            return state[SDL_SCANCODE_DOWN];
        case 0x2D:
            return state[SDL_SCANCODE_INSERT];
        case 0x2E:
            return state[SDL_SCANCODE_DELETE];
        case 0xA0:
            return state[SDL_SCANCODE_LSHIFT];
        case 0xA1:
            return state[SDL_SCANCODE_RSHIFT];
        case 0xA2:
            return state[SDL_SCANCODE_LCTRL];
        case 0xA3:
            return state[SDL_SCANCODE_RCTRL];
        case 0xA4:
            return state[SDL_SCANCODE_LALT];
        case 0xA5:
            return state[SDL_SCANCODE_RALT];
        default:
            return false;
    }
}

}  // namespace

bool WindowBackend::keyDown(int vk) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // The buttons as the window's button events left them, the events that note their presses: SDL's global
    // state can take a press from the display server's raw event while the window's own press is still on
    // its way, and that press, noted a pass later, would then click again wherever the pointer is by then.
    const auto buttons = [] { return SDL_GetMouseState(nullptr, nullptr); };
    switch (vk) {
        case 0x01:
            return buttons() & SDL_BUTTON_LMASK;
        case 0x02:
            return buttons() & SDL_BUTTON_RMASK;
        case 0x04:
            return buttons() & SDL_BUTTON_MMASK;
        case 0x05:
            return buttons() & SDL_BUTTON_X1MASK;
        case 0x06:
            return buttons() & SDL_BUTTON_X2MASK;
        default:
            return keyDownIn(SDL_GetKeyboardState(nullptr), vk);
    }
}

void noteKeyPressed(SDL_Scancode scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return;
    // The keys that read this scancode, found by asking each of them of a state with it alone down.
    // Kept through resets: scratch, all zeros again before the function returns.
    static std::array<Uint8, SDL_NUM_SCANCODES> alone{};
    alone[scancode] = 1;
    for (int vk = 0; vk < 256; ++vk) {
        if (keyDownIn(alone.data(), vk)) notePressed(vk);
    }
    alone[scancode] = 0;
}

void noteButtonPressed(Uint8 button) {
    if (const int vk = buttonKey(button)) notePressed(vk);
}

}  // namespace compat::detail
