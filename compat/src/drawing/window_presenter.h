// A painted frame shown in a window's surface, scaled to the part of the window Present names: only where it
// differs from the last frame shown (a menu that redraws itself unchanged costs almost nothing), and a frame
// that changes whole (the level scrolling) drawn straight into the window from its calls, without being
// painted into the frame first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "drawing/direct_window_drawing.h"
#include "drawing/frame_damage.h"
#include "drawing/frame_painter.h"
#include "drawing/nearest_scale.h"

namespace compat::detail {

class WindowPresenter {
public:
    explicit WindowPresenter(SDL_Window* window) : window(window) {}
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Present: `painter`'s frame into `destination` of the client area (all of it when null), black around
    // it; the frame's calls are done with afterwards.
    void present(FramePainter& painter, const SDL_Rect* destination);
    // The window does not hold the last frame (the frame was made again): the next present shows all of it.
    void showWholeNext() { showWhole = true; }
    // Every window's contents may be lost or stale (exposed, resized, restored, a device reset): the next
    // present of every presenter shows the whole frame.
    static void repaintAll();

private:
    // A call after the frame's last clear where it lands in the window, how it is drawn found once a frame;
    // no call: a part of the frame's clear.
    struct PlacedCall {
        const DrawCall* call = nullptr;
        PaintWay way;
        SDL_Rect to{};
    };
    // This frame's calls, all of them, straight into the window; false if it cannot be done there.
    bool drawIntoWindow(FramePainter& painter, SDL_Surface& screen);
    static bool drawPlaced(const PlacedCall& placed, DirectWindowDrawing& into, std::uint32_t clearColor);
    // The whole frame into `area` of the window, and black around it.
    void showWholeFrame(const SDL_Surface& frame, SDL_Surface& screen, const SDL_Rect& area, bool plainCopy);
    // The parts of the frame that changed.
    void showParts(const SDL_Surface& frame, SDL_Surface& screen, const FrameDamage& damage);

    SDL_Window* window;
    NearestScale scale;
    bool showWhole = true;  // the window does not hold the last frame
    unsigned repaintsSeen = 0;
    SDL_Surface* shownScreen = nullptr;
    int shownScreenWidth = 0;
    int shownScreenHeight = 0;
    std::vector<PlacedCall> placedCalls;
    std::vector<std::uint32_t> windowScratch;
};

}  // namespace compat::detail
