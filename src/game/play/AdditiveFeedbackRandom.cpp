#include "game/play/AdditiveFeedbackRandom.h"

void AdditiveFeedbackRandom::reseed(std::uint32_t seed) {
    constexpr std::int64_t modulus = 2147483647;  // 2^31 - 1
    constexpr std::int64_t multiplier = 16807;
    // A zero seed would fill the state with zeros; it counts as 1. The seed's bits are taken as a signed
    // word, and each remainder is brought into 0 .. modulus - 1.
    std::int64_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    words[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < degree; ++i) {
        word = multiplier * word % modulus;
        if (word < 0) word += modulus;
        words[i] = static_cast<std::uint32_t>(word);
    }
    // The words at 31, 32 and 33 repeat the first three, so the first step makes the word at 34, replacing
    // the fourth.
    position = separation;
    // The first 310 steps only mix the state.
    for (int i = 0; i < 10 * degree; ++i) next();
}

std::int32_t AdditiveFeedbackRandom::next() {
    // words[position] is the word 31 places back; the word 3 places back sits 28 further on in the ring.
    const std::uint32_t sum = words[position] + words[(position + degree - separation) % degree];
    words[position] = sum;
    position = (position + 1) % degree;
    return static_cast<std::int32_t>(sum >> 1);
}
