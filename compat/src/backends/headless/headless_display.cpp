/*
 * Answers the Direct3D questions of the backend from one shared HeadlessDisplay record, and gives
 * tests the functions that write and read that record. The inject, refuse and fail functions set
 * what the backend's methods answer from then on; framePresented stores the newest frame, which
 * the presented functions and the BMP writer read back. Nothing is queued, so each present
 * replaces the last frame, its size and its destination. An injected fault stays until a test or a
 * reset of the record clears it, except the device state, which deviceWasReset changes too.
 */
#include "backends/headless/headless_display.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "backends/headless/headless_backend.h"
#include "drawing/render_target.h"
#include "state_reset.h"

namespace compat {
namespace detail {
namespace {
Resettable<HeadlessDisplay> display;
}

HeadlessDisplay& headlessDisplay() {
    return *display;
}

std::vector<D3DDISPLAYMODE> HeadlessBackend::openAdapter() {
    return display->modes;
}
bool HeadlessBackend::refusesDevice() {
    return display->failDeviceCreation;
}
bool HeadlessBackend::refusesFont() {
    return display->failFontCreation;
}
HRESULT HeadlessBackend::deviceWindow(HWND, const D3DPRESENT_PARAMETERS&, SDL_Window*& window) {
    // Null together with D3D_OK asks for drawing into memory, so deviceTarget can ignore its
    // window argument.
    window = nullptr;
    return D3D_OK;
}
// SDL surfaces in memory; each present hands the frame to the headless display.
std::shared_ptr<RenderTarget> HeadlessBackend::deviceTarget(SDL_Window*, int width, int height) {
    return RenderTarget::inMemory(width, height);
}

// Asking does not move the state on: Lost never turns into NotReset by itself, so a test injects
// each step it wants the game to see.
HRESULT HeadlessBackend::deviceCondition() {
    switch (display->deviceState) {
        case testing::DeviceState::Lost:
            return D3DERR_DEVICELOST;
        case testing::DeviceState::NotReset:
            return D3DERR_DEVICENOTRESET;
        case testing::DeviceState::Ok:
            break;
    }
    return D3D_OK;
}
bool HeadlessBackend::refusesReset() {
    return display->refuseResets;
}
// Success clears an injected loss. Failure leaves NotReset even if the state was Lost or Ok, and
// deviceCondition reports that until a later reset succeeds or a test injects another state.
void HeadlessBackend::deviceWasReset(bool succeeded) {
    display->deviceState = succeeded ? testing::DeviceState::Ok : testing::DeviceState::NotReset;
}
bool HeadlessBackend::callFails(testing::FailingCall call) {
    return display->failingCalls.contains(call);
}
void HeadlessBackend::framePresented(std::shared_ptr<const FramePixels> pixels, int width, int height,
                                     const SDL_Rect* destination) {
    // SDL gives a size where RECT wants edges: x 10, y 20, w 300, h 200 is kept as 10, 20, 310,
    // 220. presentedDestination subtracts to get the size back.
    display->destination =
        destination
            ? std::optional<RECT>(RECT{destination->x, destination->y, destination->x + destination->w,
                                       destination->y + destination->h})
            : std::nullopt;
    display->frame = std::move(pixels);
    display->frameWidth = width;
    display->frameHeight = height;
    ++display->presents;
}
bool HeadlessBackend::keepsPresentedFrame() {
    return display->keepPresentedFrame;
}
void HeadlessBackend::spriteDrawnWith(const testing::SamplerFilters& filters) {
    display->filtersAtLastDraw = filters;
}

}  // namespace detail

namespace testing {

// Replaces the whole list, the default mode included; an empty argument leaves an adapter without
// modes. openAdapter returns a copy, so a list it has already handed out does not change.
void injectDisplayModes(std::vector<DisplayMode> modes) {
    auto& list = detail::headlessDisplay().modes;
    list.clear();
    for (const DisplayMode& mode : modes) {
        list.push_back({mode.width, mode.height, mode.refreshRate, static_cast<D3DFORMAT>(mode.format)});
    }
}

void injectDeviceState(DeviceState state) {
    detail::headlessDisplay().deviceState = state;
}
void refuseResets(bool refuse) {
    detail::headlessDisplay().refuseResets = refuse;
}
void failDeviceCreation(bool fail) {
    detail::headlessDisplay().failDeviceCreation = fail;
}
void failFontCreation(bool fail) {
    detail::headlessDisplay().failFontCreation = fail;
}
void keepPresentedFrameWhileDrawing(bool keep) {
    detail::headlessDisplay().keepPresentedFrame = keep;
}
// A set, not a count: one call with false undoes any number with true.
void failCall(FailingCall call, bool fail) {
    auto& calls = detail::headlessDisplay().failingCalls;
    if (fail) {
        calls.insert(call);
    } else {
        calls.erase(call);
    }
}

// A copy, so the result outlives the next present; empty before the first one.
std::vector<std::uint32_t> presentedFramePixels() {
    const auto& frame = detail::headlessDisplay().frame;
    if (!frame) return {};
    return std::vector<std::uint32_t>(frame->begin(), frame->end());
}
int presentedFrameWidth() {
    return detail::headlessDisplay().frameWidth;
}
int presentedFrameHeight() {
    return detail::headlessDisplay().frameHeight;
}
// None means either that nothing was presented yet or that the frame filled the client area;
// presentedFrameCount tells the two apart.
std::optional<PresentedArea> presentedDestination() {
    const auto& destination = detail::headlessDisplay().destination;
    if (!destination) return std::nullopt;
    return PresentedArea{destination->left, destination->top, destination->right - destination->left,
                         destination->bottom - destination->top};
}

std::uint32_t presentedFrameCount() {
    return detail::headlessDisplay().presents;
}

SamplerFilters filtersAtLastDraw() {
    return detail::headlessDisplay().filtersAtLastDraw;
}

std::uint32_t presentedPixel(int x, int y) {
    const auto& display = detail::headlessDisplay();
    // Without the check on x, a column past the right edge would read from the next row. In a
    // frame 1024 wide, (3, 2) is index 2051.
    if (!display.frame || x < 0 || y < 0 || x >= display.frameWidth || y >= display.frameHeight) return 0;
    return (*display.frame)[static_cast<std::size_t>(y) * static_cast<std::size_t>(display.frameWidth) +
                            static_cast<std::size_t>(x)];
}

bool savePresentedFrameBmp(const std::string& path) {
    auto& display = detail::headlessDisplay();
    if (!display.frame || display.frame->empty()) return false;
    // The surface borrows the frame's pixels, and freeing it leaves them alone. The const_cast is
    // there because SDL takes a mutable pointer; saving only reads.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(display.frame->data()),
                                           display.frameWidth, display.frameHeight, 32,
                                           display.frameWidth * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    return surface && SDL_SaveBMP(surface.get(), path.c_str()) == 0;
}

}  // namespace testing
}  // namespace compat
