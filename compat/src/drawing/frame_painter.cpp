/*
 * Collects a frame's calls and paints them into a 32-bit canvas later, whole or only in given
 * parts; finishFrame() then makes them the shown calls. Once paintWhole() has run within a frame,
 * further calls are painted as they arrive. Painting starts at the last clear where there is one,
 * and wayOf() picks the cheapest method for each picture. Two buffers take turns so that a frame
 * still being shown is not written to. When a frame was painted elsewhere, the canvas lacks it,
 * and it is repainted from shownCalls if something needs it.
 */
#include "drawing/frame_painter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "d3d9_picture.h"
#include "drawing/alpha_blend.h"
#include "drawing/modulated_pixels.h"

namespace compat::detail {
namespace {

// The part of `area` inside a `width` x `height` frame, empty when none: SDL_IntersectRect's answer without
// a call into SDL at every draw.
SDL_Rect insideFrame(const SDL_Rect& area, int width, int height) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.w, width);
    const int bottom = std::min(area.y + area.h, height);
    if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool drawsWith(const std::vector<DrawCall>& calls, const DevicePicture& picture) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const DrawCall& call) { return call.picture == &picture; });
}

}  // namespace

// Returns end() when nothing clears the frame, which callers take to mean that it is drawn over
// the last one.
std::vector<DrawCall>::const_iterator lastClear(const std::vector<DrawCall>& calls) {
    auto clear = calls.end();
    for (auto at = calls.begin(); at != calls.end(); ++at)
        if (at->kind == DrawCall::Kind::Clear) clear = at;
    return clear;
}

FramePainter::FramePainter(std::function<bool()> keepsShownFrame)
    : keepsShownFrame(std::move(keepsShownFrame)) {}

bool FramePainter::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The second buffer is made when a frame is first painted over a shown one, not before the first frame.
    buffers[0] = std::make_shared<FramePixels>(count, 0u);
    buffers[1] = std::make_shared<FramePixels>();
    drawing = 0;
    // The canvas borrows the buffer's memory; beforeWriting() later points it at the other buffer,
    // which has the same size and row length.
    canvas.reset(SDL_CreateRGBSurfaceWithFormatFrom(buffers[0]->data(), width, height, 32, width * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return false;
    SDL_SetSurfaceBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    showingDrawnBuffer = false;
    // What was painted of this frame went with the old pixels.
    calls.clear();
    shownCalls.clear();
    drawnAsCalled = false;
    shownElsewhere = false;
    backdrop.release();
    return true;
}

// Must run before any write to the canvas. If the current buffer is still shown, drawing moves to
// the other one, which first receives a copy of the frame. With wholeFrameWritten that copy is
// skipped and the buffer holds old pixels, so the caller has to write every one. Without a
// keepsShownFrame callback the shown buffer counts as free.
void FramePainter::beforeWriting(bool wholeFrameWritten) {
    if (showingDrawnBuffer && !(keepsShownFrame && keepsShownFrame())) showingDrawnBuffer = false;
    if (!showingDrawnBuffer) return;
    const int other = 1 - drawing;
    if (!wholeFrameWritten)
        *buffers[other] = *buffers[drawing];
    else
        buffers[other]->resize(buffers[drawing]->size());
    drawing = other;
    canvas->pixels = buffers[drawing]->data();
    showingDrawnBuffer = false;
}

bool FramePainter::clear(std::uint32_t color, const SDL_Rect* area) {
    if (!canvas) return false;
    DrawCall call;
    call.kind = area ? DrawCall::Kind::Fill : DrawCall::Kind::Clear;
    call.color = color;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    call.visible = whole;
    // An area wholly outside the frame succeeds without being recorded.
    if (area && !SDL_IntersectRect(area, &whole, &call.visible)) return true;
    calls.push_back(call);
    // A clear of the whole frame starts the untouched state; a fill of a part ends it, even if
    // that part is small.
    clearUntouched = !area;
    if (drawnAsCalled) return paintCall(call, whole, false);
    return true;
}

// Normally only records the call and reports whether the picture can be drawn; after paintWhole()
// it paints at once.
bool FramePainter::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                        bool blend) {
    if (!canvas) return false;
    DrawCall call;
    call.kind = DrawCall::Kind::Picture;
    call.picture = &picture;
    call.pictureSerial = picture.serial();
    call.source = source;
    call.target = SDL_Rect{static_cast<int>(at.x), static_cast<int>(at.y), source.w, source.h};
    call.color = color;
    call.blend = blend;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    call.visible = insideFrame(call.target, canvas->w, canvas->h);
    if (drawnAsCalled) calls.push_back(call);
    // insideFrame() zeroes both sides when nothing is visible, so the width alone tells.
    if (call.visible.w <= 0) return true;
    // What the draw would write and whether it can is known now, though it is painted at the present.
    const auto alpha = static_cast<Uint8>(color >> 24);
    // An unmodulated blend leaves the frame alone when the colour's alpha is 0, as in 0x00FFFFFF,
    // or the picture is invisible. Such a draw does not end the untouched state, so a backdrop
    // after it can still be copied.
    const bool writes = !(blend && (color & 0x00FFFFFFu) == 0x00FFFFFFu &&
                          (alpha == 0 || picture.coverage() == DevicePicture::Coverage::Invisible));
    // Taken before the flag is dropped, so that the first draw that writes after a clear still
    // sees it set.
    call.untouchedSinceClear = clearUntouched;
    if (writes) clearUntouched = false;
    if (drawnAsCalled) return paintCall(call, whole, call.untouchedSinceClear);
    calls.push_back(call);
    return !writes || picture.plain() != nullptr;
}

// The target is taken by value because SDL overwrites it with the clipped rectangle. Clipping to a
// part comes from the canvas's clip rectangle, which paintCalls() sets.
bool FramePainter::blit(SDL_Surface* pixels, const SDL_Rect& source, SDL_Rect target) {
    if (!pixels) return false;
    beforeWriting(false);
    SDL_Rect from = source;
    return SDL_BlitSurface(pixels, &from, canvas.get(), &target) == 0;
}

// memcpy knows nothing of SDL's clip rectangle, so `visible` must already be cut to the frame and
// to the part being painted.
bool FramePainter::copy(const SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
                        const SDL_Rect& visible) {
    if (!pixels) return false;
    beforeWriting(false);
    // A picture whose target.x is -10 and whose visible part starts at 0 is read from 10 columns
    // past source.x.
    const int fromX = source.x + visible.x - target.x;
    const int fromY = source.y + visible.y - target.y;
    const auto* from = static_cast<const unsigned char*>(pixels->pixels) +
                       std::ptrdiff_t{fromY} * pixels->pitch + std::ptrdiff_t{fromX} * 4;
    auto* to = static_cast<unsigned char*>(canvas->pixels) + std::ptrdiff_t{visible.y} * canvas->pitch +
               std::ptrdiff_t{visible.x} * 4;
    const auto rowBytes = static_cast<std::size_t>(visible.w) * 4;
    for (int row = 0; row < visible.h; ++row)
        std::memcpy(to + std::ptrdiff_t{row} * canvas->pitch, from + std::ptrdiff_t{row} * pixels->pitch,
                    rowBytes);
    return true;
}

// Picks plain copies where the result allows, then a per-pixel blend, then SDL's modulated blit.
// It reads clearedTo for a faded backdrop, so that must hold the colour of the clear beneath the
// call.
PaintWay FramePainter::wayOf(const DrawCall& call, bool untouchedSinceClear) {
    using Kind = PaintWay::Kind;
    DevicePicture& picture = *call.picture;
    const std::uint32_t color = call.color;
    const auto alpha = static_cast<Uint8>(color >> 24);
    if (call.blend && (color & 0x00FFFFFFu) == 0x00FFFFFFu) {
        using Coverage = DevicePicture::Coverage;
        const Coverage coverage = picture.coverage();
        if (alpha == 0 || coverage == Coverage::Invisible) return {};
        if (alpha == 255) {
            switch (coverage) {
                case Coverage::Opaque:
                    return {Kind::Copy, picture.plain()};
                case Coverage::SeeThrough:
                    return {Kind::CopySeeThrough, picture.plain()};
                default:
                    return {Kind::Blend, picture.plain()};
            }
        }
        // A faded picture over the whole of a cleared frame: the same blend every frame, made once.
        const SDL_Rect whole{0, 0, canvas->w, canvas->h};
        // All three conditions matter: the picture is mixed with a single clear colour, so any
        // other drawing beneath it, or a part left uncovered, would make the copy wrong.
        if (coverage == Coverage::Opaque && SDL_RectEquals(&call.visible, &whole) && untouchedSinceClear)
            return {Kind::Copy, picture.over(clearedTo, alpha)};
    }
    // A faded picture over other drawing, colour modulation or no blending: SDL's general blit, as a renderer
    // would do it. (A copy with its alpha baked in and blended per pixel rounds differently.)
    return {Kind::BlitModulated, picture.plain()};
}

bool FramePainter::paintCall(const DrawCall& call, const SDL_Rect& clip, bool untouchedSinceClear) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    switch (call.kind) {
        case DrawCall::Kind::Clear:
            // A clear of a part must keep the rest of the frame, so only a clip of the whole frame
            // lets the buffer copy be skipped.
            beforeWriting(SDL_RectEquals(&clip, &whole) == SDL_TRUE);
            clearedTo = call.color;
            return SDL_FillRect(canvas.get(), &clip, call.color) == 0;
        case DrawCall::Kind::Fill: {
            SDL_Rect part{};
            if (!SDL_IntersectRect(&call.visible, &clip, &part)) return true;
            beforeWriting(false);
            return SDL_FillRect(canvas.get(), &part, call.color) == 0;
        }
        case DrawCall::Kind::Picture:
            break;
    }
    SDL_Rect visible = call.visible;
    // With the whole frame as clip no cut is needed, as `visible` was kept inside the frame when
    // the call was recorded.
    if (!SDL_RectEquals(&clip, &whole) && !SDL_IntersectRect(&call.visible, &clip, &visible)) return true;
    const PaintWay way = wayOf(call, untouchedSinceClear);
    using Kind = PaintWay::Kind;
    if (way.kind == Kind::Nothing) return true;
    // The picture should draw something but has no pixels, which is reported as a failure, unlike
    // a call with nothing to draw.
    if (!way.pixels) return false;
    switch (way.kind) {
        case Kind::Copy:
            return copy(way.pixels, call.source, call.target, visible);
        case Kind::CopySeeThrough:
            return blit(call.picture->runLengthEncoded(), call.source, call.target);
        case Kind::Blend:
            beforeWriting(false);
            blendOver(*way.pixels, call.source, *canvas, SDL_Point{call.target.x, call.target.y});
            return true;
        default: {
            // Named rather than a temporary so that it lives until the blit has run.
            const ModulatedPixels modulated(*way.pixels, call);
            return blit(way.pixels, call.source, call.target);
        }
    }
}

bool FramePainter::keeps(const DevicePicture& picture) const {
    return !drawnAsCalled && drawsWith(calls, picture);
}

// Has to agree with the cases where wayOf() chooses a copy: the clear is left out under these
// calls, and one that then blended would let old pixels show through. clearedTo must be set first,
// since a faded picture is tested against it.
bool FramePainter::copiesOpaque(const DrawCall& call) {
    if (call.kind != DrawCall::Kind::Picture || !call.blend || (call.color & 0x00FFFFFFu) != 0x00FFFFFFu ||
        call.visible.w <= 0 || call.picture->coverage() != DevicePicture::Coverage::Opaque) {
        return false;
    }
    const auto alpha = static_cast<Uint8>(call.color >> 24);
    if (alpha == 255) return true;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    return alpha > 0 && call.untouchedSinceClear && SDL_RectEquals(&call.visible, &whole) &&
           call.picture->over(clearedTo, alpha) != nullptr;
}

// Must be called while the picture can still be read. The shown frame is restored first, because
// the current frame may be drawn over it; then calls still waiting that use the picture are
// painted.
void FramePainter::pictureGoing(const DevicePicture& picture) {
    if (shownElsewhere && drawsWith(shownCalls, picture)) restoreShownFrame();
    if (keeps(picture)) paintWhole();
}

void FramePainter::paintWhole() {
    if (drawnAsCalled || !canvas) return;
    // From here draw() and clear() paint directly, and a second paintWhole() in the same frame
    // does nothing.
    drawnAsCalled = true;
    // A frame without a clear builds on the last one, so that must be on the canvas first.
    if (shownElsewhere && lastClear(calls) == calls.end()) restoreShownFrame();
    paintAll(calls);
    shownElsewhere = false;
}

void FramePainter::paintParts(const std::vector<SDL_Rect>& parts) {
    // A part painted again over the frame's clear is painted whole; over the last frame, that must be there.
    if (shownElsewhere && lastClear(calls) == calls.end()) restoreShownFrame();
    for (const SDL_Rect& part : parts) paintCalls(part);
}

// The swap keeps both lists' memory for reuse. Without paintedElsewhere, shownElsewhere is left as
// it is, and a repaint of the canvas is what resets it.
void FramePainter::finishFrame(bool paintedElsewhere) {
    shownCalls.swap(calls);
    calls.clear();
    drawnAsCalled = false;
    clearUntouched = false;
    if (paintedElsewhere) shownElsewhere = true;
}

// Sets clearedTo before asking copiesOpaque(), which needs it. The result refers to the cover's
// own list and is overwritten by the next call. An opaque picture over the whole frame leaves no
// gaps, so the clear then costs nothing.
const std::vector<SDL_Rect>& FramePainter::clearGaps(std::vector<DrawCall>::const_iterator clear,
                                                     std::vector<DrawCall>::const_iterator end) {
    clearedTo = clear->color;
    cover.reset();
    for (auto at = clear + 1; at != end; ++at) {
        if (copiesOpaque(*at)) cover.add(at->visible);
    }
    return cover.uncovered(canvas->w, canvas->h);
}

// A picture untouched since the clear is left out, since it has no drawing beneath it worth
// keeping.
bool FramePainter::blendsOverWholeFrame(const DrawCall& call) {
    if (call.kind != DrawCall::Kind::Picture || call.untouchedSinceClear) return false;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    if (!SDL_RectEquals(&call.visible, &whole)) return false;
    const PaintWay::Kind kind = wayOf(call, false).kind;
    return kind == PaintWay::Kind::Blend || kind == PaintWay::Kind::BlitModulated;
}

// The backdrop runs from the clear through the last picture blended over the whole frame. Take a
// paused game under a faded menu: its first frame remembers the calls, the second finds them
// repeated and keeps the pixels, and the third copies those pixels and paints only what follows. A
// changed call starts this again, and a frame with no such picture releases what was kept.
void FramePainter::paintFromClear(std::vector<DrawCall>::const_iterator clear,
                                  std::vector<DrawCall>::const_iterator end) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    auto backdropEnd = clear;
    for (auto at = clear + 1; at != end; ++at)
        if (blendsOverWholeFrame(*at)) backdropEnd = at + 1;
    auto rest = clear + 1;
    if (backdropEnd == clear) {
        backdrop.release();
        for (const SDL_Rect& gap : clearGaps(clear, end)) SDL_FillRect(canvas.get(), &gap, clearedTo);
    } else if (backdrop.holds(clear, backdropEnd, canvas->w, canvas->h)) {
        // clearGaps() is not run on this path, yet later calls may still need the clear's colour.
        clearedTo = clear->color;
        backdrop.copyInto(*canvas);
        rest = backdropEnd;
    } else if (backdrop.repeats(clear, backdropEnd)) {
        // Painted from its own calls alone, so that the copy holds the same whatever follows it: the clear
        // is left out only under its own opaque copies.
        for (const SDL_Rect& gap : clearGaps(clear, backdropEnd)) SDL_FillRect(canvas.get(), &gap, clearedTo);
        for (; rest != backdropEnd; ++rest) paintCall(*rest, whole, rest->untouchedSinceClear);
        // Taken before the calls after the backdrop are painted, or they would end up in the copy.
        backdrop.keepPixels(*canvas);
    } else {
        backdrop.remember(clear, backdropEnd);
        // No pixels are kept this time, so opaque copies after the backdrop may also spare the
        // clear.
        for (const SDL_Rect& gap : clearGaps(clear, end)) SDL_FillRect(canvas.get(), &gap, clearedTo);
    }
    for (; rest != end; ++rest) paintCall(*rest, whole, rest->untouchedSinceClear);
}

void FramePainter::paintAll(const std::vector<DrawCall>& frameCalls) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    const auto clear = lastClear(frameCalls);
    const bool cleared = clear != frameCalls.end();
    // A cleared frame gets all its pixels from gap fills, opaque copies or the kept backdrop, so
    // the other buffer needs no copy. The direct fills in paintFromClear() rely on the buffer
    // having been switched here.
    beforeWriting(cleared);
    if (cleared) {
        paintFromClear(clear, frameCalls.end());
        return;
    }
    for (const DrawCall& call : frameCalls) paintCall(call, whole, call.untouchedSinceClear);
}

// The pictures in shownCalls must still exist; pictureGoing() calls this before one of them goes.
void FramePainter::restoreShownFrame() {
    shownElsewhere = false;
    paintAll(shownCalls);
}

void FramePainter::paintCalls(const SDL_Rect& clip) {
    // Holds SDL's fills and blits to the part, as blit() passes the call's full source and target.
    SDL_SetClipRect(canvas.get(), &clip);
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Clear) clearedTo = call.color;
        paintCall(call, clip, call.untouchedSinceClear);
    }
    // Null opens the clip to the whole canvas again; otherwise later painting would stay confined
    // to this part.
    SDL_SetClipRect(canvas.get(), nullptr);
}

}  // namespace compat::detail
