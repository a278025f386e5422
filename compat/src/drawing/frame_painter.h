// A frame painted by blitting SDL surfaces straight into its pixels, the same for every backend: in memory
// for the headless one, and for a window whose only renderer would be a software rasteriser, where SDL's
// renderer costs several times the blits.
//
// The calls of a frame are kept and painted when it is presented: the frame's clear is then done only where
// no opaque copy of the whole frame covers it. A presenter may also paint only parts of the frame, or paint
// the calls elsewhere (straight into a window); the frame then catches up from the calls when it is needed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/faded_backdrop.h"
#include "drawing/frame_cover.h"
#include "drawing/frame_damage.h"
#include "drawing/frame_pixels.h"
#include "picture_bmp.h"

namespace compat::detail {

class DevicePicture;

// How a picture call is painted, and from which pixels.
struct PaintWay {
    enum class Kind { Nothing, Copy, CopySeeThrough, Blend, BlitModulated } kind = Kind::Nothing;
    SDL_Surface* pixels = nullptr;
};

// The frame's last clear of the whole of it, or `end`: what comes before it is hidden by it.
std::vector<DrawCall>::const_iterator lastClear(const std::vector<DrawCall>& calls);

class FramePainter {
public:
    // `keepsShownFrame`, asked before the first write after a frame is shown: whether the shown frame must
    // stay as it is while the next is painted (into the other buffer). None: it never needs to.
    explicit FramePainter(std::function<bool()> keepsShownFrame = {});
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // A `width` x `height` frame, black, with nothing kept; false when it cannot be made.
    bool allocate(int width, int height);
    int width() const { return canvas ? canvas->w : 0; }
    int height() const { return canvas ? canvas->h : 0; }
    // The frame as painted so far; while `holdsShownFrame`, it holds at least the last frame shown.
    const SDL_Surface* frame() const { return canvas.get(); }
    std::shared_ptr<const FramePixels> pixels() const { return buffers[drawing]; }

    // The device's calls, kept for the frame's present (or painted at once while paintedAsCalled).
    bool clear(std::uint32_t color, const SDL_Rect* area);
    bool draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color, bool blend);
    // A picture about to be destroyed: what was and is to be painted with it is painted now.
    void pictureGoing(const DevicePicture& picture);

    // This frame's calls, and the last frame's.
    const std::vector<DrawCall>& frameCalls() const { return calls; }
    const std::vector<DrawCall>& shownFrameCalls() const { return shownCalls; }
    // This frame's calls are painted as they come: the frame is painted whole.
    bool paintedAsCalled() const { return drawnAsCalled; }
    bool holdsShownFrame() const { return !shownElsewhere; }

    // Paints the calls kept so far of this frame, and the rest of it as they come: the frame is painted
    // whole.
    void paintWhole();
    // Paints this frame's calls where they meet `parts`, over the last frame.
    void paintParts(const std::vector<SDL_Rect>& parts);
    // The frame's calls are done with: they become the last frame's. `paintedElsewhere` when they were
    // painted only outside the frame, which then holds the last frame only where the next paints it.
    void finishFrame(bool paintedElsewhere = false);
    // The frame is shown as it is now (see keepsShownFrame).
    void shown() { showingDrawnBuffer = true; }

    // For painting the calls elsewhere: how a call is painted, and where the frame's clear (`clear`, of the
    // whole of it) shows, where no opaque copy after it and before `end` covers the frame; its colour
    // becomes clearColor.
    PaintWay wayOf(const DrawCall& call, bool untouchedSinceClear);
    const std::vector<SDL_Rect>& clearGaps(std::vector<DrawCall>::const_iterator clear,
                                           std::vector<DrawCall>::const_iterator end);
    std::uint32_t clearColor() const { return clearedTo; }

private:
    // Called before the frame's pixels change. A shown frame that must stay readable stays so: painting
    // moves to the other buffer, carrying the frame over unless the whole of it is written anyway.
    void beforeWriting(bool wholeFrameWritten);
    bool blit(SDL_Surface* pixels, const SDL_Rect& source, SDL_Rect target);
    // Opaque pixels, copied row by row: SDL's plain copy streams past the cache, and the blends after it
    // would read the frame back from memory.
    bool copy(const SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
              const SDL_Rect& visible);
    // One call, painted where it meets `clip`.
    bool paintCall(const DrawCall& call, const SDL_Rect& clip, bool untouchedSinceClear);
    bool keeps(const DevicePicture& picture) const;
    // A frame's calls, all of it, into the frame.
    void paintAll(const std::vector<DrawCall>& frameCalls);
    // This frame's calls, where they meet `clip`.
    void paintCalls(const SDL_Rect& clip);
    // The last frame shown, painted into the frame again when only its calls hold it.
    void restoreShownFrame();
    // A picture call that writes every pixel of its visible part opaque, the frame's clear being clearedTo.
    bool copiesOpaque(const DrawCall& call);
    // A picture call blended over the whole of the frame painted before it.
    bool blendsOverWholeFrame(const DrawCall& call);
    // The calls [clear + 1, end) into the frame; those up to the last that blends over the whole frame are
    // copied from the backdrop kept when they are the same as the frame's before.
    void paintFromClear(std::vector<DrawCall>::const_iterator clear,
                        std::vector<DrawCall>::const_iterator end);

    std::function<bool()> keepsShownFrame;
    std::shared_ptr<FramePixels> buffers[2];
    int drawing = 0;
    SurfacePtr canvas;  // over buffers[drawing]; one surface, so SDL keeps each picture's blit mapping
    bool showingDrawnBuffer = false;
    FrameCover cover;
    FadedBackdrop backdrop;

    std::vector<DrawCall> calls;
    std::vector<DrawCall> shownCalls;
    bool drawnAsCalled = false;   // this frame's calls are painted as they come
    bool clearUntouched = false;  // nothing written since the frame's clear
    // The last frame was painted elsewhere: the frame holds it only where this frame's calls (which clear it
    // whole) have been painted since.
    bool shownElsewhere = false;
    std::uint32_t clearedTo = 0;  // while painted: the frame's clear
};

}  // namespace compat::detail
