// The XInput subset the game calls: the state of up to four controllers, polled.
#pragma once

#include <windows.h>

#define XUSER_MAX_COUNT 4

// Bits of XINPUT_GAMEPAD::wButtons.
#define XINPUT_GAMEPAD_DPAD_UP 0x0001
#define XINPUT_GAMEPAD_DPAD_DOWN 0x0002
#define XINPUT_GAMEPAD_DPAD_LEFT 0x0004
#define XINPUT_GAMEPAD_DPAD_RIGHT 0x0008
#define XINPUT_GAMEPAD_START 0x0010
#define XINPUT_GAMEPAD_BACK 0x0020
#define XINPUT_GAMEPAD_LEFT_THUMB 0x0040
#define XINPUT_GAMEPAD_RIGHT_THUMB 0x0080
#define XINPUT_GAMEPAD_LEFT_SHOULDER 0x0100
#define XINPUT_GAMEPAD_RIGHT_SHOULDER 0x0200
#define XINPUT_GAMEPAD_A 0x1000
#define XINPUT_GAMEPAD_B 0x2000
#define XINPUT_GAMEPAD_X 0x4000
#define XINPUT_GAMEPAD_Y 0x8000

// A left stick this close to its centre on an axis counts as centred.
#define XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE 7849

typedef struct _XINPUT_GAMEPAD {
    WORD wButtons;
    BYTE bLeftTrigger;
    BYTE bRightTrigger;
    SHORT sThumbLX;  // -32768 .. 32767, negative to the left
    SHORT sThumbLY;  // negative downwards
    SHORT sThumbRX;
    SHORT sThumbRY;
} XINPUT_GAMEPAD, *PXINPUT_GAMEPAD;

typedef struct _XINPUT_STATE {
    DWORD dwPacketNumber;  // changes only when the state has changed since the last poll
    XINPUT_GAMEPAD Gamepad;
} XINPUT_STATE, *PXINPUT_STATE;

// ERROR_SUCCESS, ERROR_DEVICE_NOT_CONNECTED when no controller has that index, ERROR_BAD_ARGUMENTS for an
// index of 4 or more or no state to fill.
DWORD WINAPI XInputGetState(DWORD dwUserIndex, XINPUT_STATE* pState);
