/*
 * Puts a painter's frame on a window's surface with as little work as it can. present compares the
 * frame's calls with those last shown and takes one of three ways: the whole frame with any black
 * border, only the damaged parts, or the calls drawn straight into the window. The last two rely
 * on what the surface already shows, so its address, its size and a repaint count common to the
 * presenters are checked first.
 */
#include "drawing/window_presenter.h"

#include "d3d9_picture.h"
#include "drawing/modulated_pixels.h"

namespace compat::detail {
namespace {

// Kept through resets: a presenter only compares it with the count it saw at its last present.
unsigned repaintRequests = 0;

// 32-bit pixels whose red, green and blue sit where the frame's do: the frame is copied as it is (X and
// SDL ignore the top byte).
bool takesFramePixels(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u && format.Gmask == 0x0000FF00u &&
           format.Bmask == 0x000000FFu;
}

}  // namespace

void WindowPresenter::repaintAll() {
    // Each presenter compares the count with its own copy, so one increment reaches them all
    // without a list of presenters.
    ++repaintRequests;
}

void WindowPresenter::present(FramePainter& painter, const SDL_Rect* destination) {
    // The painter must have a frame here; SoftwareTarget::present returns early when it has none.
    const SDL_Surface& frame = *painter.frame();
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    // With no surface the frame is still painted and finished, and showWhole makes the next
    // present show all of it.
    if (!screen) {
        painter.paintWhole();
        painter.finishFrame();
        showWhole = true;
        return;
    }
    const SDL_Rect area = destination ? *destination : SDL_Rect{0, 0, screen->w, screen->h};
    const bool plainCopy = takesFramePixels(*screen->format);
    // A new scale puts pixels elsewhere in the window, so nothing shown through the old one can be
    // kept. SDL's own blits, used for other pixel formats, do not need it.
    if (plainCopy && !scale.scales(frame.w, frame.h, area)) {
        scale = NearestScale(frame.w, frame.h, area);
        showWhole = true;
    }
    // The window holds the last frame as it was shown, or all of it must be shown again.
    showWhole = showWhole || !plainCopy || painter.paintedAsCalled() || screen != shownScreen ||
                screen->w != shownScreenWidth || screen->h != shownScreenHeight ||
                repaintsSeen != repaintRequests;
    const FrameDamage damage =
        showWhole ? FrameDamage{true, {whole}}
                  : damageBetween(painter.shownFrameCalls(), painter.frameCalls(), frame.w, frame.h);

    // Every pixel changes (the level scrolling): drawn once, straight into the window.
    if (damage.whole && !showWhole && drawIntoWindow(painter, *screen)) {
        painter.finishFrame(true);
        const SDL_Rect written = scale.windowArea(screen->w, screen->h);
        if (written.w > 0 && written.h > 0) SDL_UpdateWindowSurfaceRects(window, &written, 1);
        return;
    }
    // Also reached when drawIntoWindow declined: it does so before writing anything to the window,
    // so the frame can still be painted and copied.
    if (damage.whole) {
        painter.paintWhole();
    } else {
        painter.paintParts(damage.areas);
    }
    painter.finishFrame();
    if (showWhole) {
        showWholeFrame(frame, *screen, area, plainCopy);
    } else {
        showParts(frame, *screen, damage);
    }
}

void WindowPresenter::showWholeFrame(const SDL_Surface& frame, SDL_Surface& screen, const SDL_Rect& area,
                                     bool plainCopy) {
    // Black goes under the copy only when the area leaves some of the window bare: in an 800 x 600
    // window, an area at x = 100 that is 600 wide leaves 100 columns on each side.
    if (area.x > 0 || area.y > 0 || area.x + area.w < screen.w || area.y + area.h < screen.h) {
        SDL_FillRect(&screen, nullptr, SDL_MapRGB(screen.format, 0, 0, 0));
    }
    if (plainCopy) {
        scale.copyWhole(frame, screen);
    } else {
        // SDL's blits take no const source; they only read it.
        auto* pixels = const_cast<SDL_Surface*>(&frame);
        // SDL writes the clipped rectangle back into the one it is given, so it gets a copy.
        SDL_Rect to = area;
        if (area.w == frame.w && area.h == frame.h) {
            SDL_BlitSurface(pixels, nullptr, &screen, &to);
        } else {
            SDL_BlitScaled(pixels, nullptr, &screen, &to);
        }
    }
    SDL_UpdateWindowSurface(window);
    // Cleared only once the whole frame has been shown, so a request survives presents that found
    // no surface. The surface, size and count kept below are what the next present compares with.
    showWhole = false;
    shownScreen = &screen;
    shownScreenWidth = screen.w;
    shownScreenHeight = screen.h;
    repaintsSeen = repaintRequests;
}

void WindowPresenter::showParts(const SDL_Surface& frame, SDL_Surface& screen, const FrameDamage& damage) {
    if (damage.whole) {
        // Past the cache: X reads these lines next, not us.
        const SDL_Rect written = scale.copyWhole(frame, screen);
        if (written.w > 0 && written.h > 0) SDL_UpdateWindowSurfaceRects(window, &written, 1);
        return;
    }
    std::vector<SDL_Rect> shown;
    for (const SDL_Rect& part : damage.areas) {
        // Damage is in frame pixels and the update needs window pixels, so the rectangles that
        // copy returns are collected, leaving out empty ones.
        const SDL_Rect written = scale.copy(frame, screen, part);
        if (written.w > 0 && written.h > 0) shown.push_back(written);
    }
    // Nothing changed: the window keeps what it shows.
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
}

bool WindowPresenter::drawIntoWindow(FramePainter& painter, SDL_Surface& screen) {
    const std::vector<DrawCall>& calls = painter.frameCalls();
    // Calls before the last clear are hidden by it. Without a clear the frame builds on earlier
    // pixels, so it cannot be drawn from its calls alone.
    const auto first = lastClear(calls);
    if (first == calls.end()) return false;
    DirectWindowDrawing into(scale, screen, windowScratch);
    if (!into.ready()) return false;
    // Where each call lands in the window, and how it is drawn.
    placedCalls.clear();
    // A null call stands for the clear colour, filled only in the gaps the painter reports for the
    // calls that follow.
    for (const SDL_Rect& gap : painter.clearGaps(first, calls.end()))
        placedCalls.push_back(PlacedCall{nullptr, {}, into.windowPart(gap)});
    for (auto at = first + 1; at != calls.end(); ++at) {
        // Only the visible part of a call is placed, and one that lands on no window pixel is
        // dropped.
        PlacedCall placed{&*at, {}, into.windowPart(at->visible)};
        if (placed.to.w <= 0 || placed.to.h <= 0) continue;
        if (at->kind == DrawCall::Kind::Picture) {
            placed.way = painter.wayOf(*at, at->untouchedSinceClear);
            if (placed.way.kind == PaintWay::Kind::Nothing || !placed.way.pixels) continue;
        }
        placedCalls.push_back(placed);
    }
    // The clear's gaps come first and then the calls in their own order, so later pictures land
    // over earlier ones.
    for (const PlacedCall& placed : placedCalls) drawPlaced(placed, into, painter.clearColor());
    return true;
}

bool WindowPresenter::drawPlaced(const PlacedCall& placed, DirectWindowDrawing& into,
                                 std::uint32_t clearColor) {
    if (!placed.call) {
        into.fill(placed.to, clearColor);
        return true;
    }
    const DrawCall& call = *placed.call;
    if (call.kind == DrawCall::Kind::Fill) {
        into.fill(placed.to, call.color);
        return true;
    }
    const PaintWay& way = placed.way;
    using Kind = PaintWay::Kind;
    switch (way.kind) {
        case Kind::Nothing:
            return true;
        case Kind::Copy:
            into.copy(*way.pixels, call.source, call.target, placed.to);
            return true;
        case Kind::CopySeeThrough: {
            const OpaqueRuns* runs = call.picture->opaqueRuns();
            if (!runs) return false;
            into.copySeeThrough(*way.pixels, *runs, call.source, call.target, placed.to);
            return true;
        }
        case Kind::Blend:
            return into.blend(*way.pixels, call.source, call.target, placed.to);
        case Kind::BlitModulated:
            break;
    }
    // Nothing reads this object by name: it is made before the blit and must live until the blit
    // has returned.
    const ModulatedPixels modulated(*way.pixels, call);
    return into.blit(*way.pixels, call.source, call.target, placed.to);
}

}  // namespace compat::detail
