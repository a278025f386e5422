// kivarro-draw-record SCRIPT FOLDER: plays the script headless, as kivarro-replay does, and writes what the
// device drew to FOLDER/draws.txt, with the pictures that come from no file (lines of text) as BMPs beside
// it. The reference program draws the same frames from it with SDL alone.
#include <SDL.h>
#include <compat/testing.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "Replay.h"
#include "ReplayScript.h"

namespace {

// Parses a replay script, runs it with two recording callbacks installed, and turns each callback
// into one line of draws.txt. A picture is announced by number, either as a file path with its
// colour key or as a BMP saved beside the text, and draw lines refer to it by that number. The
// callbacks write through references to locals of main, so they are installed before the replay is
// built and removed before those locals go.
std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());  // the game's paths are plain ASCII
}

// Nine bytes hold eight digits and the terminator. Leading zeros are kept, so 255 gives 000000ff.
std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kivarro-draw-record SCRIPT FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = replay::parseScript(text.str());
    if (const auto* error = std::get_if<replay::ParseError>(&parsed)) {
        std::cerr << argv[1] << ":" << error->line << ": " << error->message << "\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    std::ofstream draws(folder / "draws.txt", std::ios::binary);

    using compat::testing::RecordedDraw;
    compat::testing::recordDrawing(
        [&](const compat::testing::RecordedPicture& picture) {
            // The colour key goes along because the line names the file and not its keyed pixels;
            // the reader has to apply the key itself.
            if (!picture.file.empty()) {
                draws << "picture " << picture.id << " file " << narrow(picture.file) << " key "
                      << hex(picture.colorKey) << "\n";
                return;
            }
            const std::string name = "picture-" + std::to_string(picture.id) + ".bmp";
            // The surface only borrows the vector's memory, rows packed at width * 4 bytes, so
            // freeing it leaves the pixels with the picture.
            SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
                picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_SaveBMP(pixels, (folder / name).string().c_str());
            SDL_FreeSurface(pixels);
            draws << "picture " << picture.id << " pixels " << name << "\n";
        },
        [&](const RecordedDraw& call) {
            switch (call.kind) {
                case RecordedDraw::Kind::Clear:
                    draws << "clear " << hex(call.color) << "\n";
                    break;
                case RecordedDraw::Kind::Present:
                    draws << "present\n";
                    break;
                case RecordedDraw::Kind::Draw:
                    // All of a 64 x 32 picture 3 at (10, 20), unmodulated and blended, gives "draw
                    // 3 0 0 64 32 10 20 ffffffff 1".
                    draws << "draw " << call.picture << " " << call.sourceX << " " << call.sourceY << " "
                          << call.width << " " << call.height << " " << call.x << " " << call.y << " "
                          << hex(call.color) << " " << (call.blend ? 1 : 0) << "\n";
                    break;
            }
        });
    replay::Replay run(std::get<replay::Script>(std::move(parsed)));
    const int result = run.run();
    compat::testing::recordDrawing(nullptr, nullptr);
    for (const std::string& problem : run.problems()) std::cerr << problem << "\n";
    return result;
}
