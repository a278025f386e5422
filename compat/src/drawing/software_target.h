// Drawing by blitting SDL surfaces straight into the back buffer's pixels: headless mode, and a window whose
// only renderer would be a software rasteriser, where SDL's renderer costs several times the blits.
//
// The calls of a frame are kept and drawn at its present: the frame's clear is then done only where no opaque
// copy of the whole frame covers it. In a window they are drawn only where they differ from the last frame's,
// and only that goes to the window: a menu that redraws itself unchanged costs almost nothing. A frame that
// changes whole is drawn straight into the window; the frame is then drawn again from the calls when it is
// needed.
#pragma once

#include <vector>

#include "drawing/direct_window_drawing.h"
#include "drawing/frame_cover.h"
#include "drawing/frame_damage.h"
#include "drawing/frame_pixels.h"
#include "drawing/nearest_scale.h"
#include "drawing/render_target.h"
#include "picture_bmp.h"

namespace compat::detail {

class SoftwareTarget final : public RenderTarget {
public:
    // Frames go to the headless display when `window` is null, else to the window's surface.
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
    const SDL_Surface* frame() const { return canvas.get(); }
    bool holdsShownFrame() const { return !shownOnlyInWindow; }
    // A picture about to be destroyed: what was and is to be drawn with it is drawn now.
    void pictureGoing(const DevicePicture& picture);

private:
    using Pixels = FramePixels;
    SoftwareTarget(SDL_Window* window, Uint32 windowId);
    bool allocate(int width, int height);
    // Called before the back buffer changes. The presented frame stays readable: drawing moves to the other
    // buffer, carrying the frame over unless the whole of it is written anyway.
    void beforeWriting(bool wholeFrameWritten);
    bool blit(SDL_Surface* pixels, const SDL_Rect& source, SDL_Rect target);
    // Opaque pixels, copied row by row: SDL's plain copy streams past the cache, and the blends after it
    // would read the frame back from memory.
    bool copy(const SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
              const SDL_Rect& visible);
    // How a picture call is drawn, and from which pixels.
    struct PictureWay {
        enum class Kind { Nothing, Copy, CopySeeThrough, Blend, BlitModulated } kind = Kind::Nothing;
        SDL_Surface* pixels = nullptr;
    };
    PictureWay wayOf(const DrawCall& call, bool untouchedSinceClear);
    // One call, drawn where it meets `clip`.
    bool drawCall(const DrawCall& call, const SDL_Rect& clip, bool untouchedSinceClear);
    // A call after the frame's last clear where it lands in the window, how it is drawn found once a frame;
    // no call: a part of the frame's clear.
    struct PlacedCall {
        const DrawCall* call = nullptr;
        PictureWay way;
        SDL_Rect to{};
    };
    bool drawCall(const PlacedCall& placed, DirectWindowDrawing& into);
    // Draws the calls kept so far of this frame, and the rest of it as they come; the frame is shown whole.
    void drawKeptCalls();
    bool keeps(const DevicePicture& picture) const;
    // Where the frame's `clear` (of the whole of it) shows: where no opaque copy after it covers the frame.
    // Makes its colour the frame's clear.
    const std::vector<SDL_Rect>& clearGaps(const std::vector<DrawCall>& frameCalls,
                                           std::vector<DrawCall>::const_iterator clear);
    // A frame's calls, all of it, into the frame.
    void drawWhole(const std::vector<DrawCall>& frameCalls);
    // This frame's calls, all of them, straight into the window; false if it cannot be done there.
    bool drawIntoWindow(SDL_Surface& screen);
    // The last frame shown, drawn into the frame again when the window alone holds it.
    void restoreShownFrame();
    // A picture call that writes every pixel of its visible part opaque, the frame's clear being
    // `clearColor`.
    bool copiesOpaque(const DrawCall& call);
    void drawCalls(const SDL_Rect& clip);
    void showInWindow(const SDL_Rect* destination);
    void finishFrame();

    SDL_Window* window;
    Uint32 windowId;
    std::shared_ptr<Pixels> buffers[2];
    int drawing = 0;
    SurfacePtr canvas;  // over buffers[drawing]; one surface, so SDL keeps each picture's blit mapping
    bool showingDrawnBuffer = false;
    FrameCover cover;

    // This frame's calls and, in a window, the last frame's, whose pixels the canvas holds.
    std::vector<DrawCall> calls;
    std::vector<DrawCall> shownCalls;
    bool drawnAsCalled = false;  // this frame's calls are drawn as they come
    bool showWhole = true;       // the window does not hold the last frame
    unsigned repaintsSeen = 0;
    SDL_Surface* shownScreen = nullptr;
    int shownScreenWidth = 0;
    int shownScreenHeight = 0;
    NearestScale scale;
    bool clearUntouched = false;  // nothing written since the frame's clear
    // The last frame was drawn straight into the window: the frame holds it only where this frame's
    // calls (which clear it whole) have been drawn since.
    bool shownOnlyInWindow = false;
    std::vector<PlacedCall> placedCalls;
    std::vector<std::uint32_t> windowScratch;
    std::uint32_t clearColor = 0;  // while drawn: the frame's clear
};

}  // namespace compat::detail
