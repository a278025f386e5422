// The game-controller side of SDL that XInputGetState reads and the virtual pads of the tests drive.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

namespace compat::detail {

// SDL's game-controller subsystem, started on first use; false when SDL cannot start it.
bool controllersUp();

// For one of the tests' virtual pads, whether it is plugged in (pulled out, it stays attached to SDL but is
// no pad); nothing for any other joystick.
std::optional<bool> virtualPadPluggedIn(SDL_JoystickID id);

struct ButtonPair {
    std::uint16_t xinputBit;
    SDL_GameControllerButton sdlButton;
};
// XInput's buttons and the SDL controller buttons in the same place on the pad.
inline constexpr std::array<ButtonPair, 14> buttonPairs{{
    {0x0001, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {0x0002, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {0x0004, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {0x0008, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {0x0010, SDL_CONTROLLER_BUTTON_START},
    {0x0020, SDL_CONTROLLER_BUTTON_BACK},
    {0x0040, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {0x0080, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {0x0100, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {0x0200, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {0x1000, SDL_CONTROLLER_BUTTON_A},
    {0x2000, SDL_CONTROLLER_BUTTON_B},
    {0x4000, SDL_CONTROLLER_BUTTON_X},
    {0x8000, SDL_CONTROLLER_BUTTON_Y},
}};

// SDL's stick axes grow downwards, XInput's upwards; -32768 has no opposite and becomes 32767.
inline std::int16_t flipAxis(int value) {
    return static_cast<std::int16_t>(value <= -32768 ? 32767 : -value);
}

}  // namespace compat::detail
