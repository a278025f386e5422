#include "drawing/software_target.h"

#include <algorithm>
#include <cstring>

#include "backend.h"
#include "d3d9_picture.h"
#include "drawing/alpha_blend.h"

namespace compat::detail {
namespace {

// Each target takes itself out when it is destroyed. Never destroyed itself: pictures held by other static
// objects may die after it.
std::vector<SoftwareTarget*>& liveTargets() {
    static auto* targets = new std::vector<SoftwareTarget*>;  // Kept through resets: see above.
    return *targets;
}
// Kept through resets: a target only compares it with the count it saw at its last present.
unsigned repaintRequests = 0;

// 32-bit pixels whose red, green and blue sit where the frame's do: the frame is copied as it is (X and
// SDL ignore the top byte).
bool takesFramePixels(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u && format.Gmask == 0x0000FF00u &&
           format.Bmask == 0x000000FFu;
}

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

}  // namespace

void RenderTarget::pictureGone(const DevicePicture& picture) {
    for (SoftwareTarget* target : liveTargets()) target->pictureGoing(picture);
}

void RenderTarget::repaintWindows() {
    ++repaintRequests;
}

SoftwareTarget::SoftwareTarget(SDL_Window* window, Uint32 windowId) : window(window), windowId(windowId) {
    liveTargets().push_back(this);
}

SoftwareTarget::~SoftwareTarget() {
    std::erase(liveTargets(), this);
}

std::shared_ptr<SoftwareTarget> SoftwareTarget::create(SDL_Window* window, int width, int height) {
    std::shared_ptr<SoftwareTarget> target(new SoftwareTarget(window, window ? SDL_GetWindowID(window) : 0));
    if (!target->allocate(width, height)) return nullptr;
    return target;
}

bool SoftwareTarget::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The second buffer is made when a frame is first drawn over a shown one, not before the first frame.
    buffers[0] = std::make_shared<Pixels>(count, 0u);
    buffers[1] = std::make_shared<Pixels>();
    drawing = 0;
    canvas.reset(SDL_CreateRGBSurfaceWithFormatFrom(buffers[0]->data(), width, height, 32, width * 4,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return false;
    SDL_SetSurfaceBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    showingDrawnBuffer = false;
    // What was drawn of this frame went with the old pixels.
    calls.clear();
    shownCalls.clear();
    drawnAsCalled = false;
    showWhole = true;
    shownOnlyInWindow = false;
    return true;
}

bool SoftwareTarget::alive() const {
    return windowId == 0 || SDL_GetWindowFromID(windowId) != nullptr;
}

void SoftwareTarget::fit(int width, int height) {
    if (canvas && canvas->w == width && canvas->h == height) return;
    allocate(width, height);
}

bool SoftwareTarget::prepare(DevicePicture&) {
    return canvas != nullptr;
}

void SoftwareTarget::beforeWriting(bool wholeFrameWritten) {
    // A window's frame is in the window's surface once presented: one buffer serves, as it does for a
    // headless display that need not keep the frame while the next is drawn.
    if (showingDrawnBuffer && (window || !backend().keepsPresentedFrame())) showingDrawnBuffer = false;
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

bool SoftwareTarget::clear(std::uint32_t color, const SDL_Rect* area) {
    if (!canvas) return false;
    DrawCall call;
    call.kind = area ? DrawCall::Kind::Fill : DrawCall::Kind::Clear;
    call.color = color;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    call.visible = whole;
    if (area && !SDL_IntersectRect(area, &whole, &call.visible)) return true;
    calls.push_back(call);
    clearUntouched = !area;
    if (drawnAsCalled) return drawCall(call, whole, false);
    return true;
}

bool SoftwareTarget::blit(SDL_Surface* pixels, const SDL_Rect& source, SDL_Rect target) {
    if (!pixels) return false;
    beforeWriting(false);
    SDL_Rect from = source;
    return SDL_BlitSurface(pixels, &from, canvas.get(), &target) == 0;
}

bool SoftwareTarget::copy(const SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
                          const SDL_Rect& visible) {
    if (!pixels) return false;
    beforeWriting(false);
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

SoftwareTarget::PictureWay SoftwareTarget::wayOf(const DrawCall& call, bool untouchedSinceClear) {
    using Kind = PictureWay::Kind;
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
        if (coverage == Coverage::Opaque && SDL_RectEquals(&call.visible, &whole) && untouchedSinceClear)
            return {Kind::Copy, picture.over(clearColor, alpha)};
    }
    // A faded picture over other drawing, colour modulation or no blending: SDL's general blit, as a renderer
    // would do it. (A copy with its alpha baked in and blended per pixel rounds differently.)
    return {Kind::BlitModulated, picture.plain()};
}

namespace {

// The call's colour, alpha and blending set on its picture's pixels while it is blitted.
class ModulatedPixels {
public:
    ModulatedPixels(SDL_Surface& pixels, const DrawCall& call) : pixels(pixels) {
        SDL_GetSurfaceBlendMode(&pixels, &mode);
        SDL_SetSurfaceColorMod(&pixels, static_cast<Uint8>(call.color >> 16),
                               static_cast<Uint8>(call.color >> 8), static_cast<Uint8>(call.color));
        SDL_SetSurfaceAlphaMod(&pixels, static_cast<Uint8>(call.color >> 24));
        SDL_SetSurfaceBlendMode(&pixels, call.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    ~ModulatedPixels() {
        SDL_SetSurfaceColorMod(&pixels, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(&pixels, 255);
        SDL_SetSurfaceBlendMode(&pixels, mode);
    }
    ModulatedPixels(const ModulatedPixels&) = delete;
    ModulatedPixels& operator=(const ModulatedPixels&) = delete;

private:
    SDL_Surface& pixels;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
};

bool drawsWith(const std::vector<DrawCall>& calls, const DevicePicture& picture) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const DrawCall& call) { return call.picture == &picture; });
}

// The frame's last clear of the whole of it, or `end`: what comes before it is hidden by it.
std::vector<DrawCall>::const_iterator lastClear(const std::vector<DrawCall>& calls) {
    auto clear = calls.end();
    for (auto at = calls.begin(); at != calls.end(); ++at)
        if (at->kind == DrawCall::Kind::Clear) clear = at;
    return clear;
}

}  // namespace

bool SoftwareTarget::drawCall(const DrawCall& call, const SDL_Rect& clip, bool untouchedSinceClear) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    switch (call.kind) {
        case DrawCall::Kind::Clear:
            beforeWriting(SDL_RectEquals(&clip, &whole) == SDL_TRUE);
            clearColor = call.color;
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
    if (!SDL_RectEquals(&clip, &whole) && !SDL_IntersectRect(&call.visible, &clip, &visible)) return true;
    const PictureWay way = wayOf(call, untouchedSinceClear);
    using Kind = PictureWay::Kind;
    if (way.kind == Kind::Nothing) return true;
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
            const ModulatedPixels modulated(*way.pixels, call);
            return blit(way.pixels, call.source, call.target);
        }
    }
}

bool SoftwareTarget::drawCall(const PlacedCall& placed, DirectWindowDrawing& into) {
    if (!placed.call) {
        into.fill(placed.to, clearColor);
        return true;
    }
    const DrawCall& call = *placed.call;
    if (call.kind == DrawCall::Kind::Fill) {
        into.fill(placed.to, call.color);
        return true;
    }
    const PictureWay& way = placed.way;
    using Kind = PictureWay::Kind;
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
    const ModulatedPixels modulated(*way.pixels, call);
    return into.blit(*way.pixels, call.source, call.target, placed.to);
}

bool SoftwareTarget::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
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
    if (call.visible.w <= 0) return true;
    // What the draw would write and whether it can is known now, though it is drawn at the present.
    const auto alpha = static_cast<Uint8>(color >> 24);
    const bool writes = !(blend && (color & 0x00FFFFFFu) == 0x00FFFFFFu &&
                          (alpha == 0 || picture.coverage() == DevicePicture::Coverage::Invisible));
    call.untouchedSinceClear = clearUntouched;
    if (writes) clearUntouched = false;
    if (drawnAsCalled) return drawCall(call, whole, call.untouchedSinceClear);
    calls.push_back(call);
    return !writes || picture.plain() != nullptr;
}

bool SoftwareTarget::keeps(const DevicePicture& picture) const {
    return !drawnAsCalled && drawsWith(calls, picture);
}

bool SoftwareTarget::copiesOpaque(const DrawCall& call) {
    if (call.kind != DrawCall::Kind::Picture || !call.blend || (call.color & 0x00FFFFFFu) != 0x00FFFFFFu ||
        call.visible.w <= 0 || call.picture->coverage() != DevicePicture::Coverage::Opaque) {
        return false;
    }
    const auto alpha = static_cast<Uint8>(call.color >> 24);
    if (alpha == 255) return true;
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    return alpha > 0 && call.untouchedSinceClear && SDL_RectEquals(&call.visible, &whole) &&
           call.picture->over(clearColor, alpha) != nullptr;
}

void SoftwareTarget::pictureGoing(const DevicePicture& picture) {
    if (shownOnlyInWindow && drawsWith(shownCalls, picture)) restoreShownFrame();
    if (keeps(picture)) drawKeptCalls();
}

void SoftwareTarget::drawKeptCalls() {
    if (drawnAsCalled || !canvas) return;
    drawnAsCalled = true;
    if (shownOnlyInWindow && lastClear(calls) == calls.end()) restoreShownFrame();
    drawWhole(calls);
    shownOnlyInWindow = false;
}

const std::vector<SDL_Rect>& SoftwareTarget::clearGaps(const std::vector<DrawCall>& frameCalls,
                                                       std::vector<DrawCall>::const_iterator clear) {
    clearColor = clear->color;
    cover.reset();
    for (auto at = clear + 1; at != frameCalls.end(); ++at) {
        if (copiesOpaque(*at)) cover.add(at->visible);
    }
    return cover.uncovered(canvas->w, canvas->h);
}

void SoftwareTarget::drawWhole(const std::vector<DrawCall>& frameCalls) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    auto first = lastClear(frameCalls);
    const bool cleared = first != frameCalls.end();
    beforeWriting(cleared);
    if (cleared) {
        for (const SDL_Rect& gap : clearGaps(frameCalls, first)) SDL_FillRect(canvas.get(), &gap, clearColor);
        ++first;
    } else {
        first = frameCalls.begin();
    }
    for (auto at = first; at != frameCalls.end(); ++at) drawCall(*at, whole, at->untouchedSinceClear);
}

bool SoftwareTarget::drawIntoWindow(SDL_Surface& screen) {
    const auto first = lastClear(calls);
    if (first == calls.end()) return false;
    DirectWindowDrawing into(scale, screen, windowScratch);
    if (!into.ready()) return false;
    // Where each call lands in the window, and how it is drawn.
    placedCalls.clear();
    for (const SDL_Rect& gap : clearGaps(calls, first))
        placedCalls.push_back(PlacedCall{nullptr, {}, into.windowPart(gap)});
    for (auto at = first + 1; at != calls.end(); ++at) {
        PlacedCall placed{&*at, {}, into.windowPart(at->visible)};
        if (placed.to.w <= 0 || placed.to.h <= 0) continue;
        if (at->kind == DrawCall::Kind::Picture) {
            placed.way = wayOf(*at, at->untouchedSinceClear);
            if (placed.way.kind == PictureWay::Kind::Nothing || !placed.way.pixels) continue;
        }
        placedCalls.push_back(placed);
    }
    for (const PlacedCall& placed : placedCalls) drawCall(placed, into);
    return true;
}

void SoftwareTarget::restoreShownFrame() {
    shownOnlyInWindow = false;
    drawWhole(shownCalls);
}

void SoftwareTarget::drawCalls(const SDL_Rect& clip) {
    SDL_SetClipRect(canvas.get(), &clip);
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Clear) clearColor = call.color;
        drawCall(call, clip, call.untouchedSinceClear);
    }
    SDL_SetClipRect(canvas.get(), nullptr);
}

void SoftwareTarget::present(const SDL_Rect* destination) {
    if (!canvas) return;
    if (window) {
        showInWindow(destination);
        return;
    }
    drawKeptCalls();
    finishFrame();
    showingDrawnBuffer = true;
    backend().framePresented(buffers[drawing], canvas->w, canvas->h, destination);
}

void SoftwareTarget::finishFrame() {
    shownCalls.swap(calls);
    calls.clear();
    drawnAsCalled = false;
    clearUntouched = false;
}

void SoftwareTarget::showInWindow(const SDL_Rect* destination) {
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) {
        drawKeptCalls();
        finishFrame();
        showWhole = true;
        return;
    }
    const SDL_Rect area = destination ? *destination : SDL_Rect{0, 0, screen->w, screen->h};
    const bool plainCopy = takesFramePixels(*screen->format);
    if (plainCopy && !scale.scales(canvas->w, canvas->h, area)) {
        scale = NearestScale(canvas->w, canvas->h, area);
        showWhole = true;
    }
    // The window holds the last frame as it was shown, or all of it must be shown again.
    showWhole = showWhole || !plainCopy || drawnAsCalled || screen != shownScreen ||
                screen->w != shownScreenWidth || screen->h != shownScreenHeight ||
                repaintsSeen != repaintRequests;
    const FrameDamage damage =
        showWhole ? FrameDamage{true, {whole}} : damageBetween(shownCalls, calls, canvas->w, canvas->h);

    // Every pixel changes (the level scrolling): drawn once, straight into the window.
    if (damage.whole && !showWhole && drawIntoWindow(*screen)) {
        finishFrame();
        shownOnlyInWindow = true;
        const SDL_Rect written = scale.windowArea(screen->w, screen->h);
        if (written.w > 0 && written.h > 0) SDL_UpdateWindowSurfaceRects(window, &written, 1);
        return;
    }
    if (damage.whole) {
        drawKeptCalls();
    } else {
        // A part drawn again over the frame's clear is drawn whole; over the last frame, that must be there.
        if (shownOnlyInWindow && lastClear(calls) == calls.end()) restoreShownFrame();
        for (const SDL_Rect& part : damage.areas) drawCalls(part);
    }
    finishFrame();

    if (showWhole) {
        if (area.x > 0 || area.y > 0 || area.x + area.w < screen->w || area.y + area.h < screen->h) {
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        }
        if (plainCopy) {
            scale.copyWhole(*canvas, *screen);
        } else {
            SDL_Rect to = area;
            if (area.w == canvas->w && area.h == canvas->h) {
                SDL_BlitSurface(canvas.get(), nullptr, screen, &to);
            } else {
                SDL_BlitScaled(canvas.get(), nullptr, screen, &to);
            }
        }
        SDL_UpdateWindowSurface(window);
        showWhole = false;
        shownScreen = screen;
        shownScreenWidth = screen->w;
        shownScreenHeight = screen->h;
        repaintsSeen = repaintRequests;
        return;
    }
    if (damage.whole) {
        // Past the cache: X reads these lines next, not us.
        const SDL_Rect written = scale.copyWhole(*canvas, *screen);
        if (written.w > 0 && written.h > 0) SDL_UpdateWindowSurfaceRects(window, &written, 1);
        return;
    }
    std::vector<SDL_Rect> shown;
    for (const SDL_Rect& part : damage.areas) {
        const SDL_Rect written = scale.copy(*canvas, *screen, part);
        if (written.w > 0 && written.h > 0) shown.push_back(written);
    }
    // Nothing changed: the window keeps what it shows.
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
}

}  // namespace compat::detail
