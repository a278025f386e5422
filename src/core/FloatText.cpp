#include "core/FloatText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
std::string printed(const char* format, int precision, float number) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(number));
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, int{sizeof buffer} - 1)));
}
}  // namespace

std::string shortestFloatText(float number) {
    // The fewest significant digits that read back exactly; nine always do for a float.
    int digits = 1;
    std::string scientific;
    for (; digits <= 9; ++digits) {
        scientific = printed("%.*e", digits - 1, number);
        if (std::strtof(scientific.c_str(), nullptr) == number) break;
    }
    digits = std::min(digits, 9);
    // Of the plain and the exponent form with those digits, the shorter; the plain one on a tie.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const std::string plain = printed("%.*f", std::max(0, digits - 1 - exponent), number);
    return plain.size() <= scientific.size() ? plain : scientific;
}
