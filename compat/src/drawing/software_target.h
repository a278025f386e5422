// Drawing by blitting SDL surfaces in software, for headless mode and for a window whose only renderer would
// be a software rasteriser: a frame painter (frame_painter.h), whose frames go to the backend from memory,
// or to the window through a window presenter (window_presenter.h).
#pragma once

#include <memory>
#include <optional>

#include "drawing/frame_painter.h"
#include "drawing/render_target.h"
#include "drawing/window_presenter.h"

namespace compat::detail {

class SoftwareTarget final : public RenderTarget {
public:
    // Frames go to the backend (framePresented) when `window` is null, else to the window's surface.
    static std::shared_ptr<SoftwareTarget> create(SDL_Window* window, int width, int height);
    ~SoftwareTarget() override;

    bool alive() const override;
    void fit(int width, int height) override;
    bool prepare(DevicePicture& picture) override;
    bool clear(std::uint32_t color, const SDL_Rect* area) override;
    bool draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
              bool blend) override;
    void present(const SDL_Rect* destination) override;

    // The frame as drawn so far, for tests; in a window, only while it holds the last frame shown
    // (`holdsShownFrame`).
    const SDL_Surface* frame() const { return painter.frame(); }
    bool holdsShownFrame() const { return painter.holdsShownFrame(); }
    // A picture about to be destroyed: what was and is to be drawn with it is drawn now, by every target.
    void pictureGoing(const DevicePicture& picture) { painter.pictureGoing(picture); }
    static void pictureGoingEverywhere(const DevicePicture& picture);

private:
    explicit SoftwareTarget(SDL_Window* window);
    bool allocate(int width, int height);

    Uint32 windowId;
    FramePainter painter;
    std::optional<WindowPresenter> presenter;  // in a window
};

}  // namespace compat::detail
