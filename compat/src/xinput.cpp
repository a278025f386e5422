// XInputGetState over SDL's game controllers: up to four, in the order they came; a controller plugged in
// or pulled out while the game runs is picked up or dropped at the next call. The backend says which
// controllers count.
#include <SDL.h>
#include <compat/testing.h>
#include <xinput.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "backend.h"
#include "game_controllers.h"
#include "state_reset.h"

namespace compat {
namespace {

struct Slot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    XINPUT_GAMEPAD last{};
    DWORD packet = 0;
};
std::array<Slot, XUSER_MAX_COUNT> slots;  // Reset by slotsReset below.
// The controllers of the tests' pads pulled out, kept open for their return: opening one again each time
// would cost SDL a little more memory every time.
std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> parked;  // Reset by slotsReset below.
// Before the virtual pads the controllers may have been opened on.
detail::ResetHook slotsReset{detail::ResetRound::Holders, [] {
                                 for (Slot& slot : slots) {
                                     if (slot.controller) SDL_GameControllerClose(slot.controller);
                                     slot = Slot{};
                                 }
                                 for (const auto& [id, controller] : parked)
                                     SDL_GameControllerClose(controller);
                                 parked.clear();
                             }};

bool counts(int deviceIndex) {
    // A test pad is known to be a controller: asking SDL again at every plug-in costs it memory each time.
    if (const auto pluggedIn = detail::virtualPadPluggedIn(SDL_JoystickGetDeviceInstanceID(deviceIndex)))
        return *pluggedIn;
    if (!SDL_IsGameController(deviceIndex)) return false;
    return detail::backend().controllerCounts(deviceIndex);
}

bool inSlots(SDL_JoystickID id) {
    for (const Slot& slot : slots)
        if (slot.controller && slot.id == id) return true;
    return false;
}

SDL_GameController* openController(int device, SDL_JoystickID id) {
    for (auto it = parked.begin(); it != parked.end(); ++it) {
        if (it->first != id) continue;
        SDL_GameController* controller = it->second;
        parked.erase(it);
        return controller;
    }
    return SDL_GameControllerOpen(device);
}

void dropDetached() {
    for (Slot& slot : slots) {
        if (!slot.controller) continue;
        if (!SDL_GameControllerGetAttached(slot.controller)) {
            SDL_GameControllerClose(slot.controller);
            slot = Slot{};
        } else if (detail::virtualPadPluggedIn(slot.id) == false) {
            parked.emplace_back(slot.id, slot.controller);
            slot = Slot{};
        }
    }
}

void pickUpNew() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        if (id < 0 || inSlots(id) || !counts(device)) continue;
        for (Slot& slot : slots) {
            if (slot.controller) continue;
            slot.controller = openController(device, id);
            slot.id = slot.controller ? id : -1;
            break;
        }
    }
}

XINPUT_GAMEPAD readPad(SDL_GameController* controller) {
    XINPUT_GAMEPAD pad{};
    for (const detail::ButtonPair& pair : detail::buttonPairs) {
        if (SDL_GameControllerGetButton(controller, pair.sdlButton)) pad.wButtons |= pair.xinputBit;
    }
    auto trigger = [controller](SDL_GameControllerAxis axis) {
        const int value = SDL_GameControllerGetAxis(controller, axis);
        return static_cast<BYTE>(value <= 0 ? 0 : value * 255 / 32767);
    };
    pad.bLeftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    pad.bRightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    pad.sThumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    pad.sThumbLY = detail::flipAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    pad.sThumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    pad.sThumbRY = detail::flipAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    return pad;
}

}  // namespace

namespace detail {
bool controllersUp() {
    // Kept through resets: SDL's controller subsystem is tried once a process.
    static bool failed = false;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    if (failed) return false;
    // The game asks for the focus itself; SDL is not to hide a pad behind another window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    failed = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0;
    if (failed) return false;
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    return true;
}
}  // namespace detail
}  // namespace compat

DWORD WINAPI XInputGetState(DWORD dwUserIndex, XINPUT_STATE* pState) {
    using namespace compat;
    if (!pState || dwUserIndex >= XUSER_MAX_COUNT) return ERROR_BAD_ARGUMENTS;
    if (!detail::controllersUp()) return ERROR_DEVICE_NOT_CONNECTED;
    // Controller events are not delivered (nothing would read them), so the states are brought up to date
    // here, as the plug-ins and plug-outs are.
    SDL_GameControllerUpdate();
    dropDetached();
    pickUpNew();
    Slot& slot = slots[dwUserIndex];
    if (!slot.controller) return ERROR_DEVICE_NOT_CONNECTED;
    const XINPUT_GAMEPAD pad = readPad(slot.controller);
    if (std::memcmp(&pad, &slot.last, sizeof(pad)) != 0) ++slot.packet;
    slot.last = pad;
    pState->dwPacketNumber = slot.packet;
    pState->Gamepad = pad;
    return ERROR_SUCCESS;
}
