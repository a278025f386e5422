// The tests' game controllers: SDL virtual joysticks laid out as game controllers, driven by XInput's
// button bits and stick directions, so what a test sets is what XInputGetState reads.
#include <SDL.h>
#include <compat/testing.h>

#include <array>
#include <optional>
#include <string>

#include "game_controllers.h"
#include "state_reset.h"

namespace compat {
namespace {

constexpr std::size_t padCount = 8;
// Each pad is attached to SDL once and stays so: a pad pulled out only stops counting. Attaching and
// detaching SDL's virtual joysticks costs more each time (a pad storm grew time and memory without end).
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    bool pluggedIn = false;
};
std::array<VirtualPad, padCount> pads{};  // Reset by padsReset below.

VirtualPad* padOf(int pad) {
    return pad >= 0 && static_cast<std::size_t>(pad) < padCount ? &pads[static_cast<std::size_t>(pad)]
                                                                : nullptr;
}

SDL_Joystick* padAt(int pad) {
    VirtualPad* virtualPad = padOf(pad);
    return virtualPad && virtualPad->pluggedIn ? virtualPad->joystick : nullptr;
}

int deviceIndexOf(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_JoystickGetDeviceInstanceID(device) == id) return device;
    return -1;
}

void detach(VirtualPad& pad) {
    if (pad.joystick) {
        const int device = deviceIndexOf(pad.joystick);
        SDL_JoystickClose(pad.joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
    pad = VirtualPad{};
}

// A pad comes back with every button up and its stick centred.
void releaseEverything(SDL_Joystick* joystick) {
    for (int button = 0; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button)
        SDL_JoystickSetVirtualButton(joystick, button, 0);
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) SDL_JoystickSetVirtualAxis(joystick, axis, 0);
}

// The pad's buttons and axes read in SDL's own order, which they are numbered in. Without a mapping of its
// own SDL gives a joystick the platform's default: in the browser the standard gamepad layout, whose d-pad
// starts one button later (the pad's up would be read as the right stick, its down as up).
void mapInSdlsOrder(int device) {
    static_assert(SDL_CONTROLLER_BUTTON_BACK == 4 && SDL_CONTROLLER_BUTTON_START == 6 &&
                  SDL_CONTROLLER_BUTTON_DPAD_UP == 11 && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == 14 &&
                  SDL_CONTROLLER_AXIS_TRIGGERRIGHT == 5);
    // Mappings are matched on the GUID without its name checksum (bytes 2 and 3).
    SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(device);
    id.data[2] = id.data[3] = 0;
    char guid[33];
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    const std::string mapping =
        std::string(guid) +
        ",Kivarro test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,"
        "rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,"
        "dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
    SDL_GameControllerAddMapping(mapping.c_str());
}

// After the controller slots that may hold them open.
detail::ResetHook padsReset{detail::ResetRound::Held, [] {
                                for (VirtualPad& pad : pads) detach(pad);
                            }};

}  // namespace

namespace detail {
std::optional<bool> virtualPadPluggedIn(SDL_JoystickID id) {
    for (const VirtualPad& pad : pads)
        if (pad.joystick && SDL_JoystickInstanceID(pad.joystick) == id) return pad.pluggedIn;
    return std::nullopt;
}
}  // namespace detail

namespace testing {

bool connectPad(int pad) {
    VirtualPad* virtualPad = padOf(pad);
    if (!virtualPad || !detail::controllersUp()) return false;
    if (!virtualPad->joystick) {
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
        mapInSdlsOrder(device);
        virtualPad->joystick = SDL_JoystickOpen(device);
        if (!virtualPad->joystick) {
            SDL_JoystickDetachVirtual(device);
            return false;
        }
    }
    virtualPad->pluggedIn = true;
    return true;
}

void disconnectPad(int pad) {
    VirtualPad* virtualPad = padOf(pad);
    if (!virtualPad || !virtualPad->joystick) return;
    releaseEverything(virtualPad->joystick);
    virtualPad->pluggedIn = false;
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
