/*
 * Keeps one picture's ARGB pixels together with copies derived from them, each made on first
 * request and then reused. Pixels come in through adopt(), either at construction or from
 * decodeNow(), which runs the stored source when an accessor finds none in memory. The accessors
 * therefore test decoded() before touching pixels and can return null. dropPixels() throws away
 * the pixels and what was derived from them, so pointers handed out earlier must not be used after
 * it.
 */
#include "d3d9_picture.h"

#include <array>
#include <optional>

#include "drawing/render_target.h"

namespace compat::detail {
namespace {

// Sorts a surface by its alpha bytes: one value from 1 to 254 makes it Translucent, otherwise a
// mix of 0 and 255 is SeeThrough. A surface without pixels leaves anyBits at 0 and counts as
// Invisible.
DevicePicture::Coverage coverageOf(SDL_Surface& pixels) {
    // Branch-free over every pixel, so that the compiler can take several at a time.
    std::uint32_t allBits = 0xFF;
    std::uint32_t anyBits = 0;
    std::uint32_t partial = 0;
    const auto* rows = static_cast<const unsigned char*>(pixels.pixels);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            allBits &= alpha;
            anyBits |= alpha;
            // The unsigned subtraction tests for 1 to 254 in one comparison: alpha 0 wraps to
            // 0xFFFFFFFF and 255 gives 254, both failing, while 1 gives 0 and 254 gives 253.
            partial |= static_cast<std::uint32_t>(alpha - 1u < 254u);
        }
    }
    if (partial) return DevicePicture::Coverage::Translucent;
    if (anyBits == 0) return DevicePicture::Coverage::Invisible;
    return allBits == 0xFF ? DevicePicture::Coverage::Opaque : DevicePicture::Coverage::SeeThrough;
}

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;  // Kept through resets: serials need only differ from one another.
    return ++last;
}

// The new surface borrows the memory and does not free it, so it has to be destroyed before
// `pixels`.
SurfacePtr sharing(SDL_Surface& pixels) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.w, pixels.h, 32, pixels.pitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr argbSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr blankLike(const SDL_Surface& pixels) {
    return argbSurface(pixels.w, pixels.h);
}

// Writes map(pixel) of every pixel of `from` to the same place in `to`, a surface of the same size.
template <class PixelMap>
void mapPixels(const SDL_Surface& from, SDL_Surface& to, PixelMap map) {
    const auto* fromRows = static_cast<const unsigned char*>(from.pixels);
    auto* toRows = static_cast<unsigned char*>(to.pixels);
    for (int y = 0; y < from.h; ++y) {
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(fromRows + std::ptrdiff_t{y} * from.pitch);
        auto* target = reinterpret_cast<std::uint32_t*>(toRows + std::ptrdiff_t{y} * to.pitch);
        for (int x = 0; x < from.w; ++x) target[x] = map(source[x]);
    }
}

// What SDL's blend makes of an opaque pixel modulated to `alpha` over `background`, channel by channel.
struct ChannelBlend {
    std::array<std::uint32_t, 256> red{};
    std::array<std::uint32_t, 256> green{};
    std::array<std::uint32_t, 256> blue{};
    std::uint32_t alpha = 0;
};

// Each channel of a blend depends only on that channel of the picture and of the background, so one blend
// of the 256 levels by SDL itself gives every result: pictures composed from it match SDL's blend exactly.
std::optional<ChannelBlend> sdlBlendOfOpaqueLevels(std::uint32_t background, Uint8 alpha) {
    SurfacePtr levels = argbSurface(256, 1);
    SurfacePtr blended = argbSurface(256, 1);
    if (!levels || !blended) return std::nullopt;
    auto* level = static_cast<std::uint32_t*>(levels->pixels);
    // Level c is an opaque grey with c in each channel, so a single 256-pixel blit yields the
    // three tables.
    for (std::uint32_t c = 0; c < 256; ++c) level[c] = 0xFF000000u | (c << 16) | (c << 8) | c;
    SDL_FillRect(blended.get(), nullptr, background);
    SDL_SetSurfaceBlendMode(levels.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(levels.get(), alpha);
    if (SDL_BlitSurface(levels.get(), nullptr, blended.get(), nullptr) != 0) return std::nullopt;
    ChannelBlend blend;
    const auto* result = static_cast<const std::uint32_t*>(blended->pixels);
    for (int c = 0; c < 256; ++c) {
        blend.red[c] = result[c] & 0x00FF0000u;
        blend.green[c] = result[c] & 0x0000FF00u;
        blend.blue[c] = result[c] & 0x000000FFu;
    }
    // The levels share alpha 255 and one background, so the resulting alpha is the same for each
    // of them.
    blend.alpha = result[0] & 0xFF000000u;
    return blend;
}

}  // namespace

// `pixels` must not be null, as its size is read at once. With no source to decode from again,
// such a picture keeps its pixels through dropPixels().
DevicePicture::DevicePicture(SurfacePtr pixels)
    : serialNumber(nextSerial()), pictureWidth(pixels->w), pictureHeight(pixels->h) {
    adopt(std::move(pixels));
}

DevicePicture::DevicePicture(int width, int height, PixelSource source)
    : serialNumber(nextSerial()), source(std::move(source)), pictureWidth(width), pictureHeight(height) {}

DevicePicture::~DevicePicture() {
    RenderTarget::pictureGone(*this);
    if (const auto owner = textureOwner.lock(); owner && owner->alive()) SDL_DestroyTexture(rendererTexture);
}

void DevicePicture::adopt(SurfacePtr decodedPixels) {
    pixels = std::move(decodedPixels);
    kind = coverageOf(*pixels);
    // An opaque picture blended or copied gives the same pixels; the copy is the fast one.
    SDL_SetSurfaceBlendMode(pixels.get(),
                            kind == Coverage::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A failed read or a wrong size sets `unreadable`, which nothing clears, so the source is not run
// again. The size has to match because callers may already have been given width() and height().
bool DevicePicture::decodeNow() {
    if (!source || unreadable) return false;
    SurfacePtr read = source();
    if (!read || read->w != pictureWidth || read->h != pictureHeight) {
        unreadable = true;  // said once, by the source; drawn as missing from then on
        return false;
    }
    adopt(std::move(read));
    return true;
}

bool DevicePicture::foundUnreadableNow() {
    // decoded() may itself run the source here, so asking can be what discovers the failure.
    if (!source || unreadableTold || decoded()) return false;
    unreadableTold = true;
    return true;
}

void DevicePicture::dropPixels() {
    if (!source || !pixels) return;
    if (const auto owner = textureOwner.lock(); owner && owner->alive()) SDL_DestroyTexture(rendererTexture);
    rendererTexture = nullptr;
    textureOwner.reset();
    encoded.reset();  // shares the pixels' memory
    runs.reset();
    composed.reset();
    pixels.reset();
}

SDL_Surface* DevicePicture::runLengthEncoded() {
    if (!decoded()) return nullptr;
    if (!encoded) {
        // Encoding a second surface leaves `pixels` in its plain layout, which over() and
        // SurfaceTarget::copy() read directly.
        encoded = sharing(*pixels);
        if (!encoded) return nullptr;
        SDL_SetSurfaceBlendMode(encoded.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(encoded.get(), 1);
    }
    return encoded.get();
}

const OpaqueRuns* DevicePicture::opaqueRuns() {
    if (!decoded()) return nullptr;
    if (!runs) runs = std::make_unique<OpaqueRuns>(OpaqueRuns::of(*pixels));
    return runs.get();
}

SDL_Surface* DevicePicture::over(std::uint32_t background, Uint8 alpha) {
    if (!decoded()) return nullptr;
    if (composed && composedBackground == background && composedAlpha == alpha) return composed.get();
    if (!composed) composed = blankLike(*pixels);
    if (!composed) return nullptr;
    const std::optional<ChannelBlend> blend = sdlBlendOfOpaqueLevels(background, alpha);
    if (!blend) {
        // A blank surface must not stay behind: the remembered background and alpha could match a
        // later request, which would then return it uncomposed.
        composed.reset();
        return nullptr;
    }
    // The pixel's own alpha is ignored, which is right just for opaque pictures. Pixel 0xFF102030
    // becomes alpha | red[0x10] | green[0x20] | blue[0x30].
    mapPixels(*pixels, *composed, [&table = *blend](std::uint32_t pixel) {
        return table.alpha | table.red[(pixel >> 16) & 0xFF] | table.green[(pixel >> 8) & 0xFF] |
               table.blue[pixel & 0xFF];
    });
    SDL_SetSurfaceBlendMode(composed.get(), SDL_BLENDMODE_NONE);
    composedBackground = background;
    composedAlpha = alpha;
    return composed.get();
}

SDL_Texture* DevicePicture::texture(const std::shared_ptr<RenderTarget>& target, SDL_Renderer* renderer) {
    if (rendererTexture && textureOwner.lock() == target) return rendererTexture;
    if (!decoded()) return nullptr;
    // A texture belongs to the renderer that made it, so a change of target means a new one; the
    // old is destroyed first if its renderer still lives.
    if (const auto owner = textureOwner.lock(); owner && owner->alive()) SDL_DestroyTexture(rendererTexture);
    rendererTexture = SDL_CreateTextureFromSurface(renderer, pixels.get());
    textureOwner = rendererTexture ? target : nullptr;
    // SDL gives the texture the surface's blend mode, which adopt() set to none for opaque
    // pictures; blending has to be on for them to be faded.
    if (rendererTexture) SDL_SetTextureBlendMode(rendererTexture, SDL_BLENDMODE_BLEND);
    return rendererTexture;
}

}  // namespace compat::detail
