// The tests' game controllers: SDL virtual joysticks laid out as game controllers, driven by XInput's
// button bits and stick directions, so what a test sets is what XInputGetState reads.
#include <SDL.h>
#include <compat/testing.h>

#include <array>

#include "game_controllers.h"
#include "state_reset.h"

namespace compat {
namespace {

constexpr std::size_t padCount = 8;
std::array<SDL_Joystick*, padCount> pads{};  // Reset by padsReset below.

SDL_Joystick* padAt(int pad) {
    return pad >= 0 && static_cast<std::size_t>(pad) < padCount ? pads[static_cast<std::size_t>(pad)]
                                                                : nullptr;
}

int deviceIndexOf(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_JoystickGetDeviceInstanceID(device) == id) return device;
    return -1;
}

void detach(SDL_Joystick*& joystick) {
    if (!joystick) return;
    const int device = deviceIndexOf(joystick);
    SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    joystick = nullptr;
}

// After the controller slots that may hold them open.
detail::ResetHook padsReset{detail::ResetRound::Held, [] {
                                for (SDL_Joystick*& pad : pads) detach(pad);
                            }};

}  // namespace

namespace testing {

bool connectPad(int pad) {
    if (pad < 0 || static_cast<std::size_t>(pad) >= padCount || !detail::controllersUp()) return false;
    if (pads[static_cast<std::size_t>(pad)]) return true;
    // The first fifteen controller buttons (A to the d-pad) and all six axes, in SDL's order, so that a
    // joystick button's number is the controller button's.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1u << desc.nbuttons) - 1;
    desc.axis_mask = (1u << desc.naxes) - 1;
    desc.name = "Kivarro test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) return false;
    pads[static_cast<std::size_t>(pad)] = SDL_JoystickOpen(device);
    return pads[static_cast<std::size_t>(pad)] != nullptr;
}

void disconnectPad(int pad) {
    if (pad >= 0 && static_cast<std::size_t>(pad) < padCount) detach(pads[static_cast<std::size_t>(pad)]);
}

void setPadButton(int pad, unsigned xinputButton, bool down) {
    SDL_Joystick* joystick = padAt(pad);
    if (!joystick) return;
    for (const detail::ButtonPair& pair : detail::buttonPairs) {
        if (pair.xinputBit == xinputButton)
            SDL_JoystickSetVirtualButton(joystick, pair.sdlButton, down ? 1 : 0);
    }
}

void setPadStick(int pad, int x, int y) {
    SDL_Joystick* joystick = padAt(pad);
    if (!joystick) return;
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, detail::flipAxis(y));
}

}  // namespace testing
}  // namespace compat
