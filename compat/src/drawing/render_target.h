// Where a device draws: an accelerated SDL renderer on the game window, or SDL surfaces blitted directly
// (headless mode, and a window whose renderer would only be a software rasteriser).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace compat::detail {

class DevicePicture;

class RenderTarget : public std::enable_shared_from_this<RenderTarget> {
public:
    // One target per window (SDL allows it one renderer), shared by every device made for it.
    static std::shared_ptr<RenderTarget> forWindow(SDL_Window* window, int width, int height);
    static std::shared_ptr<RenderTarget> inMemory(int width, int height);
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // False once SDL has destroyed the window, and the renderer and its textures with it.
    virtual bool alive() const = 0;
    // The back buffer's size; the window may have been resized since the last frame.
    virtual void fit(int width, int height) = 0;
    // Readies a picture for drawing; false when the target cannot take it.
    virtual bool prepare(DevicePicture& picture) = 0;
    // A fill in ARGB, of the whole back buffer when `area` is null.
    virtual bool clear(std::uint32_t color, const SDL_Rect* area) = 0;
    // Part of a picture at a back-buffer position, modulated by `color`, blended or copied.
    virtual bool draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                      bool blend) = 0;
    // The frame into `destination` of the client area, black around it; into all of it when null.
    virtual void present(const SDL_Rect* destination) = 0;

    // A picture is being destroyed: a target that has not drawn it yet draws it now, and one whose last frame
    // only its window holds draws that frame again while the picture is there.
    static void pictureGone(const DevicePicture& picture);
    // The windows' contents may be lost or stale (exposed, resized, restored, a device reset): the next
    // present of every window target shows the whole frame.
    static void repaintWindows();

protected:
    RenderTarget() = default;
};

}  // namespace compat::detail
