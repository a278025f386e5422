#include "state_reset.h"

#include <compat/testing.h>

#include <array>
#include <vector>

namespace compat {
namespace detail {
namespace {

constexpr std::size_t roundCount = 3;

// Filled during static initialisation, from every file of compat linked in: a function's static, so that
// it exists before the first registration whatever the order of the files.
std::array<std::vector<std::function<void()>>, roundCount>& registered() {
    // Kept through resets: what the resets are.
    static std::array<std::vector<std::function<void()>>, roundCount> resets;
    return resets;
}

}  // namespace

ResetHook::ResetHook(ResetRound round, std::function<void()> reset) {
    registered()[static_cast<std::size_t>(round)].push_back(std::move(reset));
}

void resetRegisteredState() {
    for (auto& round : registered()) {
        for (auto& reset : round) reset();
    }
}

}  // namespace detail

namespace testing {
void resetAll() {
    detail::resetRegisteredState();
}
}  // namespace testing
}  // namespace compat
