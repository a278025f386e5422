// The browser build writes floats without std::to_chars; its text must be what to_chars writes here.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/FloatText.h"

namespace {
std::string toChars(float number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, error == std::errc() ? end : buffer);
}
}  // namespace

TEST(FloatText, MatchesToCharsOnEdgeCases) {
    const float cases[] = {
        0.0f,        -0.0f,     1.0f,    -1.0f,    0.1f,          100.0f,          1e6f,
        1e7f,        123456.0f, 1.5e-5f, 0.0001f,  3.4028235e38f, 1.17549435e-38f, 1e-45f,
        16777216.0f, 0.3f,      2.5f,    -37.125f, 1e21f,         9.999999e-5f,    65.0f / 3.0f};
    for (float number : cases) EXPECT_EQ(shortestFloatText(number), toChars(number)) << toChars(number);
}

TEST(FloatText, MatchesToCharsAcrossTheRange) {
    // Every 99991st bit pattern of the positive finite floats, and their negatives.
    const std::uint32_t largest = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
    for (std::uint32_t bits = 1; bits <= largest; bits += 99991) {
        const float number = std::bit_cast<float>(bits);
        ASSERT_EQ(shortestFloatText(number), toChars(number)) << "bits " << bits;
        ASSERT_EQ(shortestFloatText(-number), toChars(-number)) << "bits " << bits;
    }
}
