/*
 * Composes a 1024x768 picture from design tables and already drawn pictures. The setup table gives
 * the level and tile sizes, which say how the flat background and floor lists split into rows.
 * Drawing goes background, floor, then sprites, with later layers covering earlier ones. Tables
 * that are too short give no picture at all, while a texture that cannot be found is just left
 * out.
 */
#include "level_preview.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace assetgen {
namespace {

// The pointer refers into the vector, so it is valid only while that stays unchanged; null means
// no picture has the path.
const Canvas* find(const std::vector<Picture>& pictures, const std::string& path) {
    for (const Picture& p : pictures)
        if (p.path == path) return &p.canvas;
    return nullptr;
}

}  // namespace

// Rows are flattened into one list. A file that cannot be opened gives an empty list, and an empty
// cell counts as 0, so 1,,2 reads as 1, 0, 2.
std::vector<int> readDesignFile(const std::filesystem::path& path) {
    std::vector<int> values;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::stringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) values.push_back(std::atoi(cell.c_str()));
    }
    return values;
}

std::optional<Canvas> drawLevelPreview(const std::filesystem::path& designDir,
                                       const std::vector<Picture>& pictures) {
    const std::vector<int> setup = readDesignFile(designDir / "Level1_Setup.csv");
    const std::vector<int> background = readDesignFile(designDir / "Level1_Background.csv");
    const std::vector<int> floor = readDesignFile(designDir / "Level1_Floor.csv");
    // Entries 4 to 7 are tile sizes; 6 and 7 are divisors below, so zero must be turned away
    // first.
    if (setup.size() < 8 || setup[4] <= 0 || setup[5] <= 0 || setup[6] <= 0 || setup[7] <= 0)
        return std::nullopt;
    const int columns = setup[2], rows = setup[3];
    const int floorColumns = setup[0] / setup[6], floorRows = setup[1] / setup[7];
    // The lists may be longer than needed, but a shorter one would be read past its end.
    if (static_cast<int>(background.size()) < columns * rows ||
        static_cast<int>(floor.size()) < floorColumns * floorRows)
        return std::nullopt;

    const char* worldTextures[] = {"textures/world/tiles/mountanBackground.bmp",
                                   "textures/world/tiles/iceBackground.bmp",
                                   "textures/world/tiles/mountanBackground2.bmp",
                                   "textures/world/tiles/iceBackground2.bmp",
                                   "textures/world/tiles/snow.bmp",
                                   "textures/world/tiles/ice.bmp",
                                   "textures/world/tiles/blank.bmp",
                                   "textures/world/particles/bigSnowBall.bmp",
                                   "textures/world/particles/snowBall.bmp"};
    auto texture = [&](int id) { return id >= 0 && id < 9 ? find(pictures, worldTextures[id]) : nullptr; };

    Canvas screen(1024, 768, {96, 96, 96, 255});  // the game's clear colour
    // Columns stop before the first tile that starts at or beyond the right edge: with 128-pixel
    // tiles, the last c drawn is 7.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && c * setup[4] < 1024; ++c)
            if (const Canvas* t = texture(background[r * columns + c]))
                screen.draw(*t, c * setup[4], r * setup[5]);
    for (int r = 0; r < floorRows; ++r)
        for (int c = 0; c < floorColumns && c * setup[6] < 1024; ++c) {
            const int code = floor[r * floorColumns + c];
            // Codes 4 to 6 pick their own texture; any other code falls back to texture 0.
            if (const Canvas* t = texture(code >= 4 && code <= 6 ? code : 0))
                screen.draw(*t, c * setup[6], r * setup[7]);
        }
    if (const Canvas* p = find(pictures, "textures/world/sprites/zero/zero_3_0.bmp"))
        screen.draw(*p, 200, 650);
    if (const Canvas* p = find(pictures, "textures/world/sprites/zero/zero_2_2.bmp"))
        screen.draw(*p, 420, 500);
    if (const Canvas* p = texture(7)) screen.draw(*p, 620, 586);
    if (const Canvas* p = texture(8)) screen.draw(*p, 820, 450);
    return screen;
}

}  // namespace assetgen
