// Small BMP files written by the tests, in a folder of their own that is also the working directory, so that
// each test process has its own DebugOutput.txt.
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace headless {

inline std::uint32_t argb(int r, int g, int b, int a = 255) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
inline int red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
inline int green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline int blue(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

// A 24-bit BMP, as the game's pictures are; colour(x, y) gives each pixel's RGB (alpha ignored).
inline void writeBmp(const std::filesystem::path& path, int width, int height,
                     const std::function<std::uint32_t(int, int)>& colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
    auto* rows = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            unsigned char* pixel = rows + y * surface->pitch + x * 3;
            pixel[0] = static_cast<unsigned char>(blue(c));
            pixel[1] = static_cast<unsigned char>(green(c));
            pixel[2] = static_cast<unsigned char>(red(c));
        }
    }
    SDL_SaveBMP(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

inline void writeSolidBmp(const std::filesystem::path& path, int width, int height, std::uint32_t colour) {
    writeBmp(path, width, height, [colour](int, int) { return colour; });
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes a fresh folder and works in it for the test's life.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : previous(std::filesystem::current_path()),
          folder(std::filesystem::temp_directory_path() /
                 ("kivarro-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

}  // namespace headless
