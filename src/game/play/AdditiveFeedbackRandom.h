#pragma once

#include <array>
#include <cstdint>

// The additive-feedback generator behind the snowball speeds: 31 words of state, each new word the sum of the
// words 31 and 3 places back (modulo 2^32), the state first filled from the seed by the minimal standard
// multiplier 16807 modulo 2^31 - 1 and then stirred by 310 discarded steps; a value is the new word without
// its lowest bit. It is the sequence the GNU C library's rand() gives after srand(seed), so every build
// (whatever its C library) and every recording made so far draws the same speeds.
class AdditiveFeedbackRandom {
public:
    static constexpr std::int32_t maxValue = 2147483647;

    explicit AdditiveFeedbackRandom(std::uint32_t seed = 1) { reseed(seed); }

    void reseed(std::uint32_t seed);
    // The next value, 0 .. maxValue.
    std::int32_t next();

private:
    static constexpr int degree = 31;
    static constexpr int separation = 3;
    std::array<std::uint32_t, degree> words{};
    int position = 0;  // the oldest word, the one the next step replaces
};
