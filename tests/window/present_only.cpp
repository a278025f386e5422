// What a window costs at the least: a static frame presented 33 times a second through the path the game's
// window takes (the window's own surface, no renderer), beside which the window test prints the game's share
// of a core. Runs until it is closed or stopped.
// Usage: kivarro-present-only WIDTH HEIGHT
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        SDL_Log("usage: kivarro-present-only WIDTH HEIGHT");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0) return 2;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Present only", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    constexpr Uint32 frameMillis = 1000 / 33;
    Uint32 next = SDL_GetTicks();
    const SDL_Surface* drawn = nullptr;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        // A gradient drawn once per window surface, presented whole every frame.
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (screen && screen != drawn) {
            for (int y = 0; y < screen->h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(screen->pixels) +
                                                             std::ptrdiff_t{y} * screen->pitch);
                for (int x = 0; x < screen->w; ++x)
                    row[x] = SDL_MapRGB(screen->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 128);
            }
            drawn = screen;
        }
        if (screen) SDL_UpdateWindowSurface(window);
        next += frameMillis;
        const Uint32 now = SDL_GetTicks();
        if (static_cast<Sint32>(next - now) > 0)
            SDL_Delay(next - now);
        else
            next = now;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
