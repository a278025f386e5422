/*
 * Composes a 1024 x 768 still of the level from three CSV files and the pictures already drawn in
 * memory. The setup values become a LevelPlan, whose tile sizes and counts decide how the
 * background and floor grids are read. All checks on the data come before the canvas is made, so
 * the result is either a composed screen or nothing. Layers go on from back to front: background,
 * floor, player, snowballs.
 */
#include "level_preview.h"

#include <string>

#include "game/play/LevelLimits.h"
#include "game/play/LevelPlan.h"
#include "game/play/WorldPictures.h"
#include "world/DesignFile.h"

namespace assetgen {
namespace {

// The pointer leads into the caller's vector and holds only while that vector is unchanged; null
// when no path matches.
const Canvas* find(const std::vector<Picture>& pictures, const std::string& path) {
    for (const Picture& p : pictures)
        if (p.path == path) return &p.canvas;
    return nullptr;
}

// The picture's path as the catalogue names it: the game's wide names are ASCII.
std::string narrowPath(const wchar_t* wide) {
    std::string path;
    for (; *wide; ++wide) path += static_cast<char>(*wide);
    return path;
}

}  // namespace

std::optional<Canvas> drawLevelPreview(const std::filesystem::path& designDir,
                                       const std::vector<Picture>& pictures) {
    const std::vector<std::int32_t> setup = readCsvFile(designDir / "Level1_Setup.csv");
    const std::vector<std::int32_t> background = readCsvFile(designDir / "Level1_Background.csv");
    const std::vector<std::int32_t> floor = readCsvFile(designDir / "Level1_Floor.csv");
    if (setup.size() < levelLimits::setupValueCount) return std::nullopt;
    const LevelPlan plan = levelPlanOf(setup);
    // A tile size of zero or less would never reach the 1024-pixel stop in the column loops below.
    if (plan.backgroundTileWidth <= 0 || plan.backgroundTileHeight <= 0 || plan.floorTileWidth <= 0 ||
        plan.floorTileHeight <= 0)
        return std::nullopt;
    const int columns = plan.backgroundColumns, rows = plan.backgroundRows;
    const int floorColumns = plan.floorColumns(), floorRows = plan.floorRows();
    // The loops index row * columns + column without a further check, so both grids must be
    // complete here: 10 columns and 3 rows need 30 values.
    if (static_cast<int>(background.size()) < columns * rows ||
        static_cast<int>(floor.size()) < floorColumns * floorRows)
        return std::nullopt;

    // Null for an id outside the table or a path not among the pictures; the loops then leave that
    // tile out and what lies beneath stays visible.
    auto texture = [&](std::int32_t id) {
        return id >= 0 && id < static_cast<std::int32_t>(worldPicturePaths.size())
                   ? find(pictures, narrowPath(worldPicturePaths[static_cast<std::size_t>(id)]))
                   : nullptr;
    };
    auto picture = [&](WorldPicture which) { return texture(worldPictureId(which)); };
    // The floor's codes that name a tile (snow, ice, blank); the preview draws any other as picture 0.
    auto isFloorTile = [](std::int32_t code) {
        return code >= worldPictureId(WorldPicture::Snow) && code <= worldPictureId(WorldPicture::Blank);
    };

    Canvas screen(1024, 768, {96, 96, 96, 255});  // the game's clear colour
    // Columns that start at or past the right edge are skipped: with 128-pixel tiles, columns 0 to
    // 7 are drawn.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && c * plan.backgroundTileWidth < 1024; ++c)
            if (const Canvas* t = texture(background[r * columns + c]))
                screen.draw(*t, c * plan.backgroundTileWidth, r * plan.backgroundTileHeight);
    for (int r = 0; r < floorRows; ++r)
        for (int c = 0; c < floorColumns && c * plan.floorTileWidth < 1024; ++c) {
            const std::int32_t code = floor[r * floorColumns + c];
            if (const Canvas* t = texture(isFloorTile(code) ? code : 0))
                screen.draw(*t, c * plan.floorTileWidth, r * plan.floorTileHeight);
        }
    if (const Canvas* p = find(pictures, "textures/world/sprites/zero/zero_3_0.bmp"))
        screen.draw(*p, 200, 650);
    if (const Canvas* p = find(pictures, "textures/world/sprites/zero/zero_2_2.bmp"))
        screen.draw(*p, 420, 500);
    if (const Canvas* p = picture(WorldPicture::BigSnowball)) screen.draw(*p, 620, 586);
    if (const Canvas* p = picture(WorldPicture::SmallSnowball)) screen.draw(*p, 820, 450);
    return screen;
}

}  // namespace assetgen
