#pragma once

#include <array>
#include <cstdint>

// The controllers as one pad, as the input step read them.
struct PadReading {
    bool connected = false;
    std::uint16_t buttons = 0;  // XInput's button bits
    std::int16_t stickX = 0;    // the left stick, -32768 .. 32767, up and right positive
    std::int16_t stickY = 0;
};

// What the input step read in one frame, before the game made anything of it.
struct InputReading {
    std::array<bool, 256> keysDown{};  // keyboard and mouse buttons by virtual-key code, the focus applied
    // Up now, but pressed and released since the frame before: a tap shorter than a frame.
    std::array<bool, 256> keysTapped{};
    std::int32_t pointerX = 0;  // in game-screen pixels
    std::int32_t pointerY = 0;
    bool focused = false;
    PadReading pad;
};
