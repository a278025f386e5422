#include "drawing/sdl_renderer_target.h"

#include <algorithm>

#include "d3d9_picture.h"
#include "drawing/frame_cover.h"

namespace compat::detail {
namespace {

// Each target takes itself out when it is destroyed. Never destroyed itself: pictures held by other static
// objects may die after it.
std::vector<SdlRendererTarget*>& liveRendererTargets() {
    static auto* targets = new std::vector<SdlRendererTarget*>;  // Kept through resets: see above.
    return *targets;
}

bool sameRendererRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

using Call = SdlRendererTarget::Call;

bool rendererDrawsWith(const std::vector<Call>& calls, const DevicePicture& picture) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Call& call) { return call.picture == &picture; });
}

// The frame's last clear of the whole of it, or `end`: what comes before it is hidden by it.
std::vector<Call>::const_iterator lastWholeClear(const std::vector<Call>& calls) {
    auto clear = calls.end();
    for (auto at = calls.begin(); at != calls.end(); ++at)
        if (at->kind == Call::Kind::Clear) clear = at;
    return clear;
}

Uint8 alphaOf(const Call& call) {
    return static_cast<Uint8>(call.color >> 24);
}

// A picture call that leaves every pixel as it was: not given to the renderer. Copied unblended, even a
// picture with no visible pixel writes its clear ones.
bool drawsNothing(const Call& call) {
    return call.kind == Call::Kind::Picture && call.blend &&
           (alphaOf(call) == 0 || call.picture->coverage() == DevicePicture::Coverage::Invisible);
}

// A picture call whose every pixel is opaque: blending it changes nothing, so it is copied, and what it
// covers need not be cleared before it.
bool copiesOpaque(const Call& call) {
    return call.kind == Call::Kind::Picture && alphaOf(call) == 255 &&
           call.picture->coverage() == DevicePicture::Coverage::Opaque;
}

// The whole pixels a call writes, in a frame of `width` x `height`; empty when it is not at whole pixels.
SDL_Rect pixelsWritten(const Call& call, int width, int height) {
    SDL_Rect written{};
    const SDL_Rect frame{0, 0, width, height};
    const SDL_Rect area{static_cast<int>(call.at.x), static_cast<int>(call.at.y), call.source.w,
                        call.source.h};
    if (static_cast<float>(area.x) != call.at.x || static_cast<float>(area.y) != call.at.y ||
        !SDL_IntersectRect(&area, &frame, &written)) {
        return SDL_Rect{};
    }
    return written;
}

}  // namespace

bool SdlRendererTarget::Call::drawsAs(const Call& other) const {
    return kind == other.kind && pictureSerial == other.pictureSerial &&
           sameRendererRect(source, other.source) && at.x == other.at.x && at.y == other.at.y &&
           color == other.color && blend == other.blend;
}

SdlRendererTarget::SdlRendererTarget(SDL_Renderer* renderer, SDL_Window* window)
    : renderer(renderer), windowId(SDL_GetWindowID(window)) {
    liveRendererTargets().push_back(this);
}

SdlRendererTarget::~SdlRendererTarget() {
    std::erase(liveRendererTargets(), this);
    if (alive()) SDL_DestroyRenderer(renderer);  // also destroys every texture made on it
}

void SdlRendererTarget::pictureGoingEverywhere(const DevicePicture& picture) {
    for (SdlRendererTarget* target : liveRendererTargets()) target->pictureGoing(picture);
}

void SdlRendererTarget::repaintAll() {
    for (SdlRendererTarget* target : liveRendererTargets()) target->repaint = true;
}

bool SdlRendererTarget::alive() const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    return window && SDL_GetRenderer(window) == renderer;
}

void SdlRendererTarget::fit(int width, int height) {
    if (width <= 0 || height <= 0) return;
    canDrawIntoTextures = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
    if (canDrawIntoTextures && (!backBuffer || width != backBufferWidth || height != backBufferHeight)) {
        if (backBuffer) SDL_DestroyTexture(backBuffer);
        backBuffer =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (backBuffer) {
            SDL_SetTextureBlendMode(backBuffer, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(backBuffer,
                                    SDL_ScaleModeLinear);  // only Present scales, and rarely by a whole
        }
        backBufferWidth = width;
        backBufferHeight = height;
        repaint = true;
        if (shown == Shown::InBackBuffer) shown = Shown::Nowhere;
    }
    if (backBuffer) return;
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0 || outputWidth <= 0 ||
        outputHeight <= 0) {
        return;
    }
    SDL_RenderSetScale(renderer, static_cast<float>(outputWidth) / static_cast<float>(width),
                       static_cast<float>(outputHeight) / static_cast<float>(height));
}

void SdlRendererTarget::drawInto(SDL_Texture* texture) {
    if (SDL_GetRenderTarget(renderer) != texture) SDL_SetRenderTarget(renderer, texture);
}

bool SdlRendererTarget::prepare(DevicePicture& picture) {
    // A picture not decoded yet becomes a texture when first drawn; here only its size is checked.
    if (!picture.holdsPixels()) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
        return (info.max_texture_width == 0 || picture.width() <= info.max_texture_width) &&
               (info.max_texture_height == 0 || picture.height() <= info.max_texture_height);
    }
    return picture.texture(shared_from_this(), renderer) != nullptr;
}

bool SdlRendererTarget::clear(std::uint32_t color, const SDL_Rect* area) {
    Call call;
    call.kind = area ? Call::Kind::Fill : Call::Kind::Clear;
    call.color = color;
    if (area) call.source = *area;
    calls.push_back(call);
    return !drawing || give(call);
}

bool SdlRendererTarget::draw(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at,
                             std::uint32_t color, bool blend) {
    if (!picture.texture(shared_from_this(), renderer)) return false;
    Call call;
    call.kind = Call::Kind::Picture;
    call.picture = &picture;
    call.pictureSerial = picture.serial();
    call.source = source;
    call.at = at;
    call.color = color;
    call.blend = blend;
    calls.push_back(call);
    return !drawing || give(call);
}

bool SdlRendererTarget::give(const Call& call) {
    if (call.kind != Call::Kind::Picture) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(call.color >> 16),
                               static_cast<Uint8>(call.color >> 8), static_cast<Uint8>(call.color),
                               static_cast<Uint8>(call.color >> 24));
        return (call.kind == Call::Kind::Fill ? SDL_RenderFillRect(renderer, &call.source)
                                              : SDL_RenderClear(renderer)) == 0;
    }
    SDL_Texture* texture = call.picture->texture(shared_from_this(), renderer);
    if (!texture) return false;
    if (drawsNothing(call)) return true;
    const SDL_FRect target{call.at.x, call.at.y, static_cast<float>(call.source.w),
                           static_cast<float>(call.source.h)};
    SDL_SetTextureBlendMode(texture,
                            call.blend && !copiesOpaque(call) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(call.color >> 16), static_cast<Uint8>(call.color >> 8),
                           static_cast<Uint8>(call.color));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(call.color >> 24));
    return SDL_RenderCopyF(renderer, texture, &call.source, &target) == 0;
}

bool SdlRendererTarget::drawsStraight(const std::vector<Call>& frameCalls,
                                      const SDL_Rect* destination) const {
    if (!backBuffer) return true;  // stretched over the window as it is drawn
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0 ||
        outputWidth != backBufferWidth || outputHeight != backBufferHeight) {
        return false;
    }
    if (destination && !sameRendererRect(*destination, SDL_Rect{0, 0, outputWidth, outputHeight}))
        return false;
    // A window's pixels after a present are not kept: the frame must paint every one of them.
    return lastWholeClear(frameCalls) != frameCalls.end();
}

void SdlRendererTarget::startDrawing(const SDL_Rect* destination) {
    drawing = true;
    drawingStraight = drawsStraight(calls, destination);
    auto first = calls.cbegin();
    const auto clear = lastWholeClear(calls);
    if (drawingStraight) {
        drawInto(nullptr);
        if (backBuffer) first = clear;
    } else {
        if (clear == calls.end()) {
            restoreBackBuffer();
        } else {
            first = clear;  // what comes before it is hidden by it
        }
        drawInto(backBuffer);
    }
    for (auto at = first; at != calls.cend(); ++at) {
        if (at == clear && backBuffer) {
            clearUncovered(at);
        } else {
            give(*at);
        }
    }
}

void SdlRendererTarget::clearUncovered(std::vector<Call>::const_iterator clear) {
    // Software WebGL pays for every pixel written: a pixel an opaque picture will cover is not cleared first.
    FrameCover cover;
    for (auto at = clear + 1; at != calls.cend(); ++at) {
        if (!copiesOpaque(*at)) continue;
        const SDL_Rect written = pixelsWritten(*at, backBufferWidth, backBufferHeight);
        if (written.w > 0) cover.add(written);
    }
    for (const SDL_Rect& gap : cover.uncovered(backBufferWidth, backBufferHeight)) {
        Call fill = *clear;
        fill.kind = Call::Kind::Fill;
        fill.source = gap;
        give(fill);
    }
}

void SdlRendererTarget::restoreBackBuffer() {
    if (shown != Shown::OnlyInWindow || !backBuffer) return;
    SDL_Texture* const was = SDL_GetRenderTarget(renderer);
    drawInto(backBuffer);
    for (auto at = lastWholeClear(shownCalls); at != shownCalls.cend(); ++at) give(*at);
    drawInto(was);
    shown = Shown::InBackBuffer;
}

void SdlRendererTarget::pictureGoing(const DevicePicture& picture) {
    if (shown == Shown::OnlyInWindow && rendererDrawsWith(shownCalls, picture)) restoreBackBuffer();
    // Where the frame will be shown is not known yet: into the back buffer, which serves any.
    if (!drawing && rendererDrawsWith(calls, picture)) {
        const SDL_Rect nowhere{-1, -1, 0, 0};
        startDrawing(&nowhere);
    }
}

void SdlRendererTarget::present(const SDL_Rect* destination) {
    const bool sameDestination =
        destination ? !shownWhole && sameRendererRect(*destination, shownDestination) : shownWhole;
    const bool sameFrame = std::equal(calls.begin(), calls.end(), shownCalls.begin(), shownCalls.end(),
                                      [](const Call& a, const Call& b) { return a.drawsAs(b); });
    if (!drawing && !repaint && shown != Shown::Nowhere && sameDestination && sameFrame) {
        calls.clear();  // the window shows this frame already
        return;
    }
    if (!drawing) startDrawing(destination);
    if (drawingStraight) {
        SDL_RenderPresent(renderer);
        shown = Shown::OnlyInWindow;
    } else {
        drawInto(nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backBuffer, nullptr, destination);
        SDL_RenderPresent(renderer);
        shown = Shown::InBackBuffer;
    }
    shownCalls.swap(calls);
    calls.clear();
    drawing = false;
    repaint = false;
    shownWhole = destination == nullptr;
    if (destination) shownDestination = *destination;
}

}  // namespace compat::detail
