// kivarro-limit GAME_FOLDER RECORD_FOLDER FRAME OUT.bmp: the frames kivarro-draw-record wrote, drawn by a
// plain SDL2 program in the fastest way we found, with none of the game's or the platform layer's code:
// pictures with see-through parts blitted run-length encoded, opaque pictures copied by rows, and a clear
// done only where no opaque picture of the frame covers it (the whole frame is known before it is drawn).
// Prints the milliseconds per frame and writes frame FRAME (counted from 1) as a BMP.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "record/draw_record.h"

namespace {

// Loads draws.txt into a table of pictures and a list of operations, then plays the list onto one
// 1024 x 768 surface and times it. Each picture is converted and classified once while loading, so
// that the timed loop can skip draws that change nothing and pick the cheapest blit for the rest.
// Clears are put off until a draw or present needs them. Faded and pre-blended copies are made at
// first use and kept with their picture, which owns all its surfaces.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

struct Picture {
    Surface pixels;  // ARGB8888, the key colour turned to transparent black
    bool opaque = false;
    bool invisible = false;
    bool translucent = false;  // some pixels neither clear nor opaque: the text lines' soft edges
    std::map<std::uint64_t, Surface> covered;  // blended once over a plain frame, per colour and level
};

using Op = RecordedOp;

// Takes ownership of the loaded surface and frees it on both paths; a failed load passes through
// as null. The fixed format lets the other functions read a pixel as one 32-bit number with alpha
// on top.
Surface argb(SDL_Surface* loaded) {
    Surface file(loaded);
    if (!file) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void prepare(Picture& picture, std::uint32_t key) {
    SDL_Surface& s = *picture.pixels;
    bool anyClear = false, anyOpaque = false, anyPartial = false;
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if (key != 0 && row[x] == key) row[x] = 0;
            const std::uint32_t a = row[x] >> 24;
            anyClear |= a == 0;
            anyOpaque |= a == 255;
            anyPartial |= a != 0 && a != 255;
        }
    }
    picture.invisible = !anyOpaque && !anyPartial;
    picture.opaque = !anyClear && !anyPartial;
    picture.translucent = anyPartial;
    // Opaque pictures are copied by rows (as fast as SDL's run-length copy on these frames, and faster than
    // its plain copy, which streams past the cache); see-through ones are run-length encoded. Translucent
    // ones are not: SDL's run-length blend rounds differently from its blend, and the frames must stay the
    // same.
    SDL_SetSurfaceBlendMode(&s, SDL_BLENDMODE_BLEND);
    if (!picture.opaque && !anyPartial) SDL_SetSurfaceRLE(&s, 1);
}

// Soft-edged pixels blended over the frame by the plain formula, each level s * a + d * (255 - a) over 255
// rounded to the nearest, as the game blends its text: SDL's own blend takes another shortcut on each
// processor.
void blendRows(const SDL_Surface& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target) {
    SDL_Rect whole{0, 0, to.w, to.h}, visible{};
    if (!SDL_IntersectRect(&target, &whole, &visible)) return;
    const auto over255 = [](std::uint32_t value) { return (value + 127u) / 255u; };
    for (int row = 0; row < visible.h; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(
                             static_cast<const unsigned char*>(from.pixels) +
                             std::ptrdiff_t{source.y + visible.y - target.y + row} * from.pitch) +
                         (source.x + visible.x - target.x);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(to.pixels) +
                                                     std::ptrdiff_t{visible.y + row} * to.pitch) +
                    visible.x;
        for (int x = 0; x < visible.w; ++x) {
            const std::uint32_t s = in[x], d = out[x], a = s >> 24, rest = 255 - a;
            if (a == 255 || a == 0) {
                if (a == 255) out[x] = s;
                continue;
            }
            std::uint32_t blended = (a + over255((d >> 24) * rest)) << 24;
            for (const int shift : {16, 8, 0})
                blended |= over255(((s >> shift) & 0xFFu) * a + ((d >> shift) & 0xFFu) * rest) << shift;
            out[x] = blended;
        }
    }
}

// Opaque pixels copied row by row.
void copyRows(SDL_Surface& from, const SDL_Rect& source, SDL_Surface& to, const SDL_Rect& target) {
    SDL_Rect whole{0, 0, to.w, to.h}, visible{};
    if (!SDL_IntersectRect(&target, &whole, &visible)) return;
    const auto* in = static_cast<const unsigned char*>(from.pixels) +
                     std::ptrdiff_t{source.y + visible.y - target.y} * from.pitch +
                     std::ptrdiff_t{source.x + visible.x - target.x} * 4;
    auto* out = static_cast<unsigned char*>(to.pixels) + std::ptrdiff_t{visible.y} * to.pitch +
                std::ptrdiff_t{visible.x} * 4;
    for (int row = 0; row < visible.h; ++row)
        SDL_memcpy(out + std::ptrdiff_t{row} * to.pitch, in + std::ptrdiff_t{row} * from.pitch,
                   static_cast<std::size_t>(visible.w) * 4);
}

// Fills what no rectangle of `covered` covers, band by band between their top and bottom edges.
void fillUncovered(SDL_Surface& frame, std::vector<SDL_Rect>& covered, std::uint32_t color) {
    std::vector<int> edges{0, frame.h};
    for (const SDL_Rect& r : covered) {
        edges.push_back(r.y);
        edges.push_back(r.y + r.h);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(covered.begin(), covered.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        int x = 0;
        for (const SDL_Rect& r : covered) {
            if (r.y > top || r.y + r.h < bottom) continue;
            if (r.x > x) {
                const SDL_Rect gap{x, top, r.x - x, bottom - top};
                SDL_FillRect(&frame, &gap, color);
            }
            x = std::max(x, r.x + r.w);
        }
        if (x < frame.w) {
            const SDL_Rect gap{x, top, frame.w - x, bottom - top};
            SDL_FillRect(&frame, &gap, color);
        }
    }
}

SDL_Surface* composedOver(Picture& picture, std::uint32_t background, Uint8 alpha) {
    Surface& copy = picture.covered[(std::uint64_t{background} << 8) | alpha];
    if (copy) return copy.get();
    SDL_Surface& s = *picture.pixels;
    copy.reset(SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(copy.get(), nullptr, background);
    SDL_SetSurfaceAlphaMod(&s, alpha);
    SDL_BlitSurface(&s, nullptr, copy.get(), nullptr);
    SDL_SetSurfaceAlphaMod(&s, 255);
    SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    return copy.get();
}

// What a program that knows its frames does once before it draws them, as the game does in its first pass
// (which the comparison subtracts): each faded full-screen picture blended over its clear, and the run-length
// encoding SDL makes of a picture at its first blit, here into `scratch`.
void prepareAhead(std::vector<Picture>& pictures, const std::vector<Op>& ops, SDL_Surface& scratch) {
    const SDL_Rect whole{0, 0, scratch.w, scratch.h};
    for (std::size_t at = 0; at + 1 < ops.size(); ++at) {
        const Op& clear = ops[at];
        const Op& first = ops[at + 1];
        if (clear.kind != Op::Clear || first.kind != Op::Draw) continue;
        Picture& picture = pictures[first.picture];
        const Uint8 alpha = static_cast<Uint8>(first.color >> 24);
        const SDL_Rect target{first.x, first.y, first.source.w, first.source.h};
        SDL_Rect visible{};
        if (first.blend && (first.color & 0xFFFFFF) == 0xFFFFFF && picture.opaque && alpha > 0 &&
            alpha < 255 && SDL_IntersectRect(&target, &whole, &visible) && SDL_RectEquals(&visible, &whole)) {
            composedOver(picture, clear.color, alpha);
        }
    }
    for (Picture& picture : pictures) {
        if (picture.pixels && SDL_HasSurfaceRLE(picture.pixels.get()))
            SDL_BlitSurface(picture.pixels.get(), nullptr, &scratch, nullptr);
    }
}

// Draws every frame of `ops`, keeping frame `wantedFrame` in `kept`; the number of frames drawn. Apart from
// main so that a profiler can count its instructions alone.
[[gnu::noinline]] long drawFrames(std::vector<Picture>& pictures, const std::vector<Op>& ops,
                                  long wantedFrame, SDL_Surface* frame, SDL_Surface* kept) {
    const SDL_Rect whole{0, 0, frame->w, frame->h};
    std::vector<SDL_Rect> opaqueAreas;
    long frames = 0;
    for (std::size_t at = 0; at < ops.size(); ++at) {
        const Op& op = ops[at];
        if (op.kind == Op::Present) {
            if (++frames == wantedFrame) SDL_BlitSurface(frame, nullptr, kept, nullptr);
            continue;
        }
        if (op.kind == Op::Clear) {
            // What the frame's opaque pictures cover needs no clear; a faded opaque picture over the whole
            // of it, drawn first, is the same blend every frame, made once.
            opaqueAreas.clear();
            bool composedFirst = false;
            for (std::size_t next = at + 1; next < ops.size() && ops[next].kind == Op::Draw; ++next) {
                const Op& draw = ops[next];
                const Picture& picture = pictures[draw.picture];
                const bool plain = draw.blend && (draw.color & 0xFFFFFF) == 0xFFFFFF;
                const Uint8 alpha = static_cast<Uint8>(draw.color >> 24);
                if (!plain || !picture.opaque || alpha == 0) continue;
                const SDL_Rect target{draw.x, draw.y, draw.source.w, draw.source.h};
                SDL_Rect visible{};
                if (!SDL_IntersectRect(&target, &whole, &visible)) continue;
                if (alpha < 255) {
                    if (next != at + 1 || !SDL_RectEquals(&visible, &whole)) continue;
                    composedFirst = true;
                }
                opaqueAreas.push_back(visible);
            }
            fillUncovered(*frame, opaqueAreas, op.color);
            if (composedFirst) {
                const Op& first = ops[++at];
                const SDL_Rect target{first.x, first.y, first.source.w, first.source.h};
                copyRows(
                    *composedOver(pictures[first.picture], op.color, static_cast<Uint8>(first.color >> 24)),
                    first.source, *frame, target);
            }
            continue;
        }
        Picture& picture = pictures[op.picture];
        const Uint8 alpha = static_cast<Uint8>(op.color >> 24);
        const bool white = (op.color & 0xFFFFFF) == 0xFFFFFF;
        SDL_Rect target{op.x, op.y, op.source.w, op.source.h};
        SDL_Rect source = op.source;
        if (op.blend && white) {
            if (alpha == 0 || picture.invisible) continue;
            if (alpha == 255 && picture.opaque) {
                copyRows(*picture.pixels, source, *frame, target);
                continue;
            }
            if (alpha == 255 && picture.translucent) {
                blendRows(*picture.pixels, source, *frame, target);
                continue;
            }
            if (alpha == 255) {
                SDL_BlitSurface(picture.pixels.get(), &source, frame, &target);
                continue;
            }
        }
        // A faded picture over other drawing, colour modulation or no blending: SDL's general blit.
        SDL_Surface* drawn = picture.pixels.get();
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(drawn, &mode);
        SDL_SetSurfaceColorMod(drawn, (op.color >> 16) & 0xFF, (op.color >> 8) & 0xFF, op.color & 0xFF);
        SDL_SetSurfaceAlphaMod(drawn, alpha);
        SDL_SetSurfaceBlendMode(drawn, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn, &source, frame, &target);
        SDL_SetSurfaceColorMod(drawn, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(drawn, 255);
        SDL_SetSurfaceBlendMode(drawn, mode);
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: kivarro-limit GAME_FOLDER RECORD_FOLDER FRAME OUT.bmp\n");
        return 2;
    }
    const std::string game = argv[1], record = argv[2];
    const long wantedFrame = std::stol(argv[3]);
    DrawRecord drawn;
    std::string problem;
    if (!readDrawRecord(record, drawn, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::vector<Picture> pictures;  // by id: no lookup while drawing
    for (const RecordedPicture& named : drawn.pictures) {
        if (named.id >= pictures.size()) pictures.resize(named.id + 1);
        Picture& picture = pictures[named.id];
        picture.pixels = argb(SDL_LoadBMP(((named.inGameFolder ? game : record) + "/" + named.file).c_str()));
        if (!picture.pixels) {
            std::fprintf(stderr, "cannot read %s\n", named.file.c_str());
            return 1;
        }
        prepare(picture, named.key);
    }
    const std::vector<Op>& ops = drawn.ops;

    Surface frame(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888));
    Surface kept(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);  // kept as drawn, alpha and all
    prepareAhead(pictures, ops, *kept);
    const auto start = std::chrono::steady_clock::now();
    const long frames = drawFrames(pictures, ops, wantedFrame, frame.get(), kept.get());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.4f\n", frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0);
    return SDL_SaveBMP(kept.get(), argv[4]) == 0 ? 0 : 1;
}
