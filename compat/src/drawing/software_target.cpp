#include "drawing/software_target.h"

#include <algorithm>
#include <vector>

#include "backend.h"

namespace compat::detail {
namespace {

// Each target takes itself out when it is destroyed. Never destroyed itself: pictures held by other static
// objects may die after it.
std::vector<SoftwareTarget*>& liveTargets() {
    static auto* targets = new std::vector<SoftwareTarget*>;  // Kept through resets: see above.
    return *targets;
}

// A window's frame is in the window's surface once presented: one buffer serves, as it does for a backend
// that need not keep the frame presented from memory while the next is drawn.
FramePainter painterFor(SDL_Window* window) {
    if (window) return FramePainter();
    return FramePainter([] { return backend().keepsPresentedFrame(); });
}

}  // namespace

void SoftwareTarget::pictureGoingEverywhere(const DevicePicture& picture) {
    for (SoftwareTarget* target : liveTargets()) target->pictureGoing(picture);
}

SoftwareTarget::SoftwareTarget(SDL_Window* window)
    : windowId(window ? SDL_GetWindowID(window) : 0), painter(painterFor(window)) {
    if (window) presenter.emplace(window);
    liveTargets().push_back(this);
}

SoftwareTarget::~SoftwareTarget() {
    std::erase(liveTargets(), this);
}

std::shared_ptr<SoftwareTarget> SoftwareTarget::create(SDL_Window* window, int width, int height) {
    std::shared_ptr<SoftwareTarget> target(new SoftwareTarget(window));
    if (!target->allocate(width, height)) return nullptr;
    return target;
}

bool SoftwareTarget::allocate(int width, int height) {
    if (!painter.allocate(width, height)) return false;
    if (presenter) presenter->showWholeNext();
    return true;
}

bool SoftwareTarget::alive() const {
    return windowId == 0 || SDL_GetWindowFromID(windowId) != nullptr;
}

void SoftwareTarget::fit(int width, int height) {
    if (painter.frame() && painter.width() == width && painter.height() == height) return;
    allocate(width, height);
}

bool SoftwareTarget::prepare(DevicePicture&) {
    return painter.frame() != nullptr;
}

bool SoftwareTarget::clear(std::uint32_t color, const SDL_Rect* area) {
    return painter.clear(color, area);
}

bool SoftwareTarget::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                          bool blend) {
    return painter.draw(picture, source, at, color, blend);
}

void SoftwareTarget::present(const SDL_Rect* destination) {
    if (!painter.frame()) return;
    if (presenter) {
        presenter->present(painter, destination);
        return;
    }
    painter.paintWhole();
    painter.finishFrame();
    painter.shown();
    backend().framePresented(painter.pixels(), painter.width(), painter.height(), destination);
}

}  // namespace compat::detail
