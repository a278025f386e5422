#include "picture_budget.h"

#include <utility>

namespace compat::detail {
namespace {
// Kept through resets: the textures alive hold it, each giving its part back as it goes.
std::uint64_t pixelsTaken = 0;
}  // namespace

PictureBudgetShare::PictureBudgetShare(PictureBudgetShare&& other) noexcept
    : pixels(std::exchange(other.pixels, 0)) {}

PictureBudgetShare& PictureBudgetShare::operator=(PictureBudgetShare&& other) noexcept {
    if (this != &other) {
        pixelsTaken -= pixels;
        pixels = std::exchange(other.pixels, 0);
    }
    return *this;
}

PictureBudgetShare::~PictureBudgetShare() {
    pixelsTaken -= pixels;
}

std::optional<PictureBudgetShare> PictureBudgetShare::take(std::uint64_t pixels) {
    if (pixels > left()) return std::nullopt;
    pixelsTaken += pixels;
    return PictureBudgetShare(pixels);
}

std::uint64_t PictureBudgetShare::left() {
    return pictureBudgetPixels - pixelsTaken;
}

}  // namespace compat::detail
