// What the pictures read from files may take together: a damaged folder of many large pictures, each
// allowed alone, must not take the memory there is.
#pragma once

#include <cstdint>
#include <optional>

namespace compat::detail {

// The pixels of every texture made from a picture file, alive at once: ten times all the game's own
// pictures (6.2 million pixels), so that even a device's pictures made again before the old ones go fit.
constexpr std::uint64_t pictureBudgetPixels = std::uint64_t{64} << 20;

// A texture's part of the budget, given back when the texture goes.
class PictureBudgetShare {
public:
    PictureBudgetShare() = default;
    PictureBudgetShare(PictureBudgetShare&& other) noexcept;
    PictureBudgetShare& operator=(PictureBudgetShare&& other) noexcept;
    ~PictureBudgetShare();

    // The share for so many pixels, or nothing when the budget has no room left for them.
    static std::optional<PictureBudgetShare> take(std::uint64_t pixels);
    // The pixels the budget still has room for.
    static std::uint64_t left();

private:
    explicit PictureBudgetShare(std::uint64_t pixels) : pixels(pixels) {}
    std::uint64_t pixels = 0;
};

}  // namespace compat::detail
