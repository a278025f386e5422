/*
 * Draws frames on the CPU into a surface laid over one of two pixel buffers, then shows them in
 * the window or hands them to the headless display. A clear of the whole frame is merely noted;
 * each write to the canvas goes through beforeWriting() first, which moves to the other buffer if
 * the current one must stay as shown, and settles the noted clear where the write needs it. draw()
 * picks a cheaper blit where one gives the right pixels. present() completes the clear and marks
 * the buffer as shown, so the next write knows to leave it alone.
 */
#include "d3d9_surface_target.h"

#include <cstring>

#include "backends/headless/headless_display.h"
#include "d3d9_picture.h"

namespace compat::detail {

std::shared_ptr<SurfaceTarget> SurfaceTarget::create(SDL_Window* window, int width, int height) {
    std::shared_ptr<SurfaceTarget> target(new SurfaceTarget(window, window ? SDL_GetWindowID(window) : 0));
    if (!target->allocate(width, height)) return nullptr;
    return target;
}

// The canvas borrows the memory of buffers[0], so the two change together. Fresh buffers are made
// instead of resizing the old, because the headless display may still hold the last presented one.
// Sizes of 0 or less fail and leave the present canvas as it was.
bool SurfaceTarget::allocate(int width, int height) {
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
    pendingClear = PendingClear{};
    return true;
}

bool SurfaceTarget::alive() const {
    return windowId == 0 || SDL_GetWindowFromID(windowId) != nullptr;
}

void SurfaceTarget::fit(int width, int height) {
    if (canvas && canvas->w == width && canvas->h == height) return;
    allocate(width, height);
}

bool SurfaceTarget::prepare(DevicePicture&) {
    return canvas != nullptr;
}

void SurfaceTarget::beforeWriting(const SDL_Rect& area, bool opaqueOverArea) {
    // A window's frame is in the window's surface once presented: one buffer serves, as it does for a
    // headless display that need not keep the frame while the next is drawn.
    if (showingDrawnBuffer && (window || !headlessDisplay().keepPresentedFrame)) showingDrawnBuffer = false;
    if (showingDrawnBuffer) {
        const int other = 1 - drawing;
        const bool coversEverything = opaqueOverArea && area.w == canvas->w && area.h == canvas->h;
        // The shown frame is copied over just when parts of it would remain visible. A waiting
        // clear or an opaque write of the whole frame replaces it, and then the buffer needs the
        // right size but not the old contents.
        if (!pendingClear.active() && !coversEverything)
            *buffers[other] = *buffers[drawing];
        else
            buffers[other]->resize(buffers[drawing]->size());
        drawing = other;
        canvas->pixels = buffers[drawing]->data();
        showingDrawnBuffer = false;
    }
    // Comes after the switch, so that cells are cleared in the buffer about to be drawn.
    pendingClear.beforeWriting(*canvas, area, opaqueOverArea);
}

bool SurfaceTarget::clear(std::uint32_t color, const SDL_Rect* area) {
    if (!canvas) return false;
    if (!area) {
        pendingClear.start(color, canvas->w, canvas->h);
        return true;
    }
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(area, &whole, &visible)) return true;
    beforeWriting(visible, true);
    return SDL_FillRect(canvas.get(), &visible, color) == 0;
}

bool SurfaceTarget::blit(SDL_Surface* pixels, const SDL_Rect& source, SDL_Rect target,
                         const SDL_Rect& visible, bool opaqueOverArea) {
    if (!pixels) return false;
    beforeWriting(visible, opaqueOverArea);
    SDL_Rect from = source;
    return SDL_BlitSurface(pixels, &from, canvas.get(), &target) == 0;
}

bool SurfaceTarget::copy(const SDL_Surface* pixels, const SDL_Rect& source, const SDL_Rect& target,
                         const SDL_Rect& visible) {
    if (!pixels) return false;
    beforeWriting(visible, true);
    // Moves the source by as much as clipping cut off the target: source.x 10, target.x -5 and
    // visible.x 0 give 15. memcpy does not clip, so `source` has to lie inside the picture.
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

bool SurfaceTarget::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                         bool blend) {
    if (!canvas) return false;
    // The casts drop the fraction towards zero: 3.7 becomes 3 and -0.5 becomes 0.
    SDL_Rect target{static_cast<int>(at.x), static_cast<int>(at.y), source.w, source.h};
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&target, &whole, &visible)) return true;
    const bool coversEverything = SDL_RectEquals(&visible, &whole) == SDL_TRUE;
    const auto alpha = static_cast<Uint8>(color >> 24);

    if (blend && (color & 0x00FFFFFFu) == 0x00FFFFFFu) {
        using Coverage = DevicePicture::Coverage;
        const Coverage coverage = picture.coverage();
        // Leaving before beforeWriting() keeps a waiting clear untouched, so the shortcut below
        // stays open to the next picture.
        if (alpha == 0 || coverage == Coverage::Invisible) return true;
        if (alpha == 255) {
            switch (coverage) {
                case Coverage::Opaque:
                    return copy(picture.plain(), source, target, visible);
                case Coverage::SeeThrough:
                    return blit(picture.runLengthEncoded(), source, target, visible, false);
                default:
                    return blit(picture.plain(), source, target, visible, false);
            }
        }
        // A faded picture over the whole of a cleared frame: the same blend every frame, made once.
        if (coverage == Coverage::Opaque && coversEverything && pendingClear.untouched()) {
            // The untouched clear means the frame is to be one colour throughout, so the blend can
            // be worked out beforehand and copied as opaque. The clear itself is then not carried
            // out.
            return copy(picture.over(pendingClear.color(), alpha), source, target, visible);
        }
    }

    // A faded picture over other drawing, colour modulation or no blending: SDL's general blit, as a renderer
    // would do it. (A copy with its alpha baked in and blended per pixel rounds differently.)
    SDL_Surface* pixels = picture.plain();
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(pixels, &mode);
    SDL_SetSurfaceColorMod(pixels, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color));
    SDL_SetSurfaceAlphaMod(pixels, alpha);
    SDL_SetSurfaceBlendMode(pixels, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const bool drawn = blit(pixels, source, target, visible, false);
    // The surface belongs to the picture and serves later draws, which expect no modulation and
    // the blend mode that adopt() chose by coverage.
    SDL_SetSurfaceColorMod(pixels, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(pixels, 255);
    SDL_SetSurfaceBlendMode(pixels, mode);
    return drawn;
}

void SurfaceTarget::present(const SDL_Rect* destination) {
    if (!canvas) return;
    if (pendingClear.active()) {
        // An empty area writes nothing but still switches buffers where needed, so finishing a
        // clear with no drawing after it does not paint over a frame the display keeps.
        beforeWriting(SDL_Rect{0, 0, 0, 0}, false);
        pendingClear.finish(*canvas);
    }
    showingDrawnBuffer = true;
    if (window) {
        showInWindow(destination);
        return;
    }
    HeadlessDisplay& display = headlessDisplay();
    display.destination =
        destination
            ? std::optional<RECT>(RECT{destination->x, destination->y, destination->x + destination->w,
                                       destination->y + destination->h})
            : std::nullopt;
    // Shared, not copied: the flag set above sends the next write to the other buffer when the
    // display keeps its frame.
    display.frame = buffers[drawing];
    display.frameWidth = canvas->w;
    display.frameHeight = canvas->h;
    ++display.presents;
}

void SurfaceTarget::showInWindow(const SDL_Rect* destination) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) return;
    SDL_Rect area = destination ? *destination : SDL_Rect{0, 0, screen->w, screen->h};
    // The window is blacked out first when the area leaves part of it free: {240, 0, 1440, 1080}
    // on a 1920x1080 screen does, a full-window area does not.
    if (area.x > 0 || area.y > 0 || area.x + area.w < screen->w || area.y + area.h < screen->h) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    }
    if (area.w == canvas->w && area.h == canvas->h) {
        SDL_BlitSurface(canvas.get(), nullptr, screen, &area);
    } else {
        SDL_BlitScaled(canvas.get(), nullptr, screen, &area);
    }
    SDL_UpdateWindowSurface(window);
}

}  // namespace compat::detail
