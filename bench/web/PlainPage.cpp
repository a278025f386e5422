// The plain page the browser build is measured against: the frames kivarro-draw-record wrote, drawn through
// SDL's own WebGL renderer straight into the canvas, 33 frames a second as the game asks, with none of the
// game's or the platform layer's code. The page's address ends in #play or #menu, the record it draws, over
// and over. Every frame is drawn and presented, as a program that does not compare its frames would.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "record/draw_record.h"

namespace {

struct Page {
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;  // by id
    std::vector<RecordedOp> ops;
    std::size_t next = 0;
    double due = 0;
    long presented = 0;
};

// ARGB8888 pixels of a BMP, its key colour turned to transparent black.
SDL_Surface* loadPicture(const std::string& file, std::uint32_t key) {
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels || key == 0) return pixels;
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x)
            if (row[x] == key) row[x] = 0;
    }
    return pixels;
}

bool readRecord(Page& page, const std::string& record) {
    DrawRecord drawn;
    std::string problem;
    if (!readDrawRecord(record, drawn, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    for (const RecordedPicture& named : drawn.pictures) {
        SDL_Surface* pixels =
            loadPicture((named.inGameFolder ? "/game/" : record + "/") + named.file, named.key);
        if (!pixels) {
            std::fprintf(stderr, "cannot read %s\n", named.file.c_str());
            return false;
        }
        if (named.id >= page.textures.size()) page.textures.resize(named.id + 1, nullptr);
        page.textures[named.id] = SDL_CreateTextureFromSurface(page.renderer, pixels);
        SDL_FreeSurface(pixels);
    }
    page.ops = std::move(drawn.ops);
    return true;
}

// One recorded frame, from where the last ended to its present.
void drawFrame(Page& page) {
    for (;;) {
        if (page.next == page.ops.size()) page.next = 0;
        const RecordedOp& op = page.ops[page.next++];
        switch (op.kind) {
            case RecordedOp::Clear:
                SDL_SetRenderDrawBlendMode(page.renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(page.renderer, (op.color >> 16) & 0xFF, (op.color >> 8) & 0xFF,
                                       op.color & 0xFF, op.color >> 24);
                SDL_RenderClear(page.renderer);
                break;
            case RecordedOp::Draw: {
                SDL_Texture* texture = page.textures[op.picture];
                SDL_SetTextureBlendMode(texture, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(texture, (op.color >> 16) & 0xFF, (op.color >> 8) & 0xFF,
                                       op.color & 0xFF);
                SDL_SetTextureAlphaMod(texture, op.color >> 24);
                const SDL_Rect target{op.x, op.y, op.source.w, op.source.h};
                SDL_RenderCopy(page.renderer, texture, &op.source, &target);
                break;
            }
            case RecordedOp::Present:
                SDL_RenderPresent(page.renderer);
                ++page.presented;
                return;
        }
    }
}

// Called at each of the browser's animation frames; draws a frame when one is due, 33 a second.
void step(void* data) {
    Page& page = *static_cast<Page*>(data);
    const double now = emscripten_get_now();
    if (now < page.due) return;
    page.due = page.due + 1000.0 / 33.0 < now ? now + 1000.0 / 33.0 : page.due + 1000.0 / 33.0;
    drawFrame(page);
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("plain page", 0, 0, 1024, 768, 0);
    static Page page;
    page.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    const std::string hash = emscripten_run_script_string("location.hash");
    const std::string record = hash == "#menu" ? "/record/menu" : "/record/play";
    if (!page.renderer || !readRecord(page, record)) {
        std::fprintf(stderr, "the plain page cannot start\n");
        return 1;
    }
    std::printf("plain page: %zu calls of %s\n", page.ops.size(), record.c_str());
    emscripten_set_main_loop_arg(step, &page, 0, 0);
    return 0;
}
