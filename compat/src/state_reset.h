// compat's state goes back to a fresh machine between tests (testing::resetAll). Each piece of state
// registers its own reset where it is declared, so that a new piece cannot be left out of a list kept
// elsewhere: a plain value is declared as a Resettable, state that owns SDL objects with a ResetHook.
#pragma once

#include <functional>
#include <utility>

namespace compat::detail {

// Resets run round by round, so that nothing is reset while something reset after it still points at it:
// first what holds handles (windows' records, the cursor set, the controllers opened), then the windows,
// then what windows and cursors point at (icons, the virtual pads behind the controllers).
enum class ResetRound { Holders, Windows, Held };

// Registers `reset` for testing::resetAll. Meant for objects of static storage duration.
class ResetHook {
public:
    ResetHook(ResetRound round, std::function<void()> reset);
    ResetHook(const ResetHook&) = delete;
    ResetHook& operator=(const ResetHook&) = delete;
};

// A value that resetAll gives back the value it was declared with.
template <typename T>
class Resettable {
public:
    template <typename... Args>
    explicit Resettable(Args&&... fresh)
        : value(std::forward<Args>(fresh)...),
          freshValue(value),
          hook(ResetRound::Holders, [this] { value = freshValue; }) {}

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value;
    const T freshValue;
    ResetHook hook;
};

// Runs every registered reset, round by round.
void resetRegisteredState();

}  // namespace compat::detail
