/*
 * Builds the level from three files of numbers. The pictures are loaded first, because the tiles
 * refer to them by id; then the setup file becomes a LevelPlan, the two grids are measured against
 * it, and the layers and the player character go into the world. A check that fails tells the
 * designer why and makes loadLevel return false. The last check comes after the world has been
 * filled, so a false result can leave a partly built level behind, which the caller has to clear.
 */
#include "game/play/LevelLoader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CopyWideText.h"
#include "core/DebugLog.h"
#include "core/Game.h"
#include "core/GameScreen.h"
#include "core/WidePath.h"
#include "game/play/LevelErrorReport.h"
#include "game/play/LevelLimits.h"
#include "game/play/LevelPlan.h"
#include "game/play/Player.h"
#include "game/play/WorldPictures.h"
#include "graphics/GameGraphics.h"
#include "world/DesignFile.h"
#include "world/GameWorld.h"
#include "world/TiledLayer.h"

namespace {

// The floor file's codes of its three kinds of tile.
constexpr std::int32_t snowCode = worldPictureId(WorldPicture::Snow);
constexpr std::int32_t iceCode = worldPictureId(WorldPicture::Ice);
constexpr std::int32_t blankCode = worldPictureId(WorldPicture::Blank);

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// Checks one setup value against its range; the message names the file, the value and the range.
bool inRange(const LevelErrorReport& reportLevelError, const std::wstring& file, const wchar_t* what,
             std::int32_t value, std::int32_t lowest, std::int32_t highest, const wchar_t* unit) {
    // Both ends of the range are allowed.
    if (value >= lowest && value <= highest) return true;
    reportLevelError(L"The level setup file " + quoted(file) + L" gives " + what + L" as " +
                     std::to_wstring(value) + L". It must be between " + std::to_wstring(lowest) + L" and " +
                     std::to_wstring(highest) + L" " + unit + L".");
    return false;
}

// What is wrong with a design file that gave too few values: why it gave none, or how many it gave.
std::wstring shortfall(const DesignFile& design) {
    // A problem met while reading explains the shortage better than a count. Both texts begin with
    // a space because they follow the quoted file name.
    if (design.problem != DesignFileProblem::None) return L" " + describeProblem(design.problem);
    return L" holds only " + std::to_wstring(design.values.size()) + L" values.";
}

// Fills the plan and returns true only when every value and both grid sizes are within the limits.
// The order matters: the count is checked before the values are picked out, and the tile sizes
// before the floor grid is worked out from them. The first fault ends the check, so the designer
// sees one message at a time. On false the plan may already hold refused values and must not be
// used.
bool readPlan(const LevelErrorReport& reportLevelError, const std::wstring& file, const DesignFile& design,
              LevelPlan& plan) {
    using namespace levelLimits;
    const std::vector<std::int32_t>& setup = design.values;
    // Only too few values are refused here; a file with more than eight goes on.
    if (setup.size() < setupValueCount) {
        reportLevelError(
            L"The level setup file " + quoted(file) + shortfall(design) +
            L" It needs 8: world width, world height, background columns, background rows, background "
            L"tile width, background tile height, floor tile width, floor tile height.");
        return false;
    }
    plan = levelPlanOf(setup);
    if (!inRange(reportLevelError, file, L"the world width", plan.worldWidth, 1, maxWorldWidth, L"pixels") ||
        !inRange(reportLevelError, file, L"the world height", plan.worldHeight, 1, maxWorldHeight,
                 L"pixels") ||
        // A background grid may be smaller than the world, down to none at all.
        !inRange(reportLevelError, file, L"the number of background columns", plan.backgroundColumns, 0,
                 maxGridSide, L"tiles") ||
        !inRange(reportLevelError, file, L"the number of background rows", plan.backgroundRows, 0,
                 maxGridSide, L"tiles") ||
        !inRange(reportLevelError, file, L"the background tile width", plan.backgroundTileWidth, 1,
                 maxTileSize, L"pixels") ||
        !inRange(reportLevelError, file, L"the background tile height", plan.backgroundTileHeight, 1,
                 maxTileSize, L"pixels") ||
        !inRange(reportLevelError, file, L"the floor tile width", plan.floorTileWidth, 1, maxTileSize,
                 L"pixels") ||
        !inRange(reportLevelError, file, L"the floor tile height", plan.floorTileHeight, 1, maxTileSize,
                 L"pixels")) {
        return false;
    }
    // Each side can be within its own limit while the grid is far too large: 100000 x 100000 would
    // be 10,000,000,000 tiles. The product therefore has a limit of its own.
    if (plan.backgroundCells() > maxGridCells) {
        reportLevelError(L"The level setup file " + quoted(file) + L" asks for a background grid of " +
                         std::to_wstring(plan.backgroundColumns) + L" x " +
                         std::to_wstring(plan.backgroundRows) + L" tiles. At most " +
                         std::to_wstring(maxGridCells) + L" background tiles are allowed.");
        return false;
    }
    // The floor grid is not given in the file but follows from the world and tile sizes, so small
    // tiles can make it huge: a world of 100000 x 10000 pixels with tiles of one pixel would need
    // 1,000,000,000 of them.
    if (plan.floorCells() > maxGridCells) {
        reportLevelError(L"The level setup file " + quoted(file) + L" gives a floor grid of " +
                         std::to_wstring(plan.floorColumns()) + L" x " + std::to_wstring(plan.floorRows()) +
                         L" tiles (world size divided by floor tile size). At most " +
                         std::to_wstring(maxGridCells) + L" floor tiles are allowed.");
        return false;
    }
    return true;
}

// Makes sure that the file has a value for every cell, which the loops over the cells rely on when
// they index it. Surplus values are accepted. A grid with no columns or no rows needs 0 values, so
// even a file that gave none passes.
bool holdsGrid(const LevelErrorReport& reportLevelError, const std::wstring& file, const wchar_t* grid,
               const DesignFile& design, std::int32_t columns, std::int32_t rows) {
    // Widened before the multiplication, so that the product is not worked out in 32 bits.
    const std::int64_t needed = std::int64_t{columns} * rows;
    if (static_cast<std::int64_t>(design.values.size()) >= needed) return true;
    reportLevelError(L"The level design file " + quoted(file) + shortfall(design) + L" The " + grid +
                     L" grid of " + std::to_wstring(columns) + L" x " + std::to_wstring(rows) +
                     L" tiles needs " + std::to_wstring(needed) + L".");
    return false;
}

// Background cells name a world picture directly, any of them: a designer may tile the sky with snow. Only an
// id that no picture holds is refused. Checked once the player's frames are registered too, so that the first
// game and every later one accept the same cells.
bool holdsWorldPictures(const LevelErrorReport& reportLevelError, const std::wstring& file,
                        const std::vector<std::int32_t>& values, std::int32_t columns, std::int32_t rows,
                        std::int32_t pictureCount) {
    // The values lie row after row, and holdsGrid has already made sure there are enough. With 20
    // columns, row 2 and column 3 are value 2 * 20 + 3 = 43; the message counts from 1 and calls
    // the cell row 3, column 4. The first bad cell ends the search.
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            const std::int32_t value = values[static_cast<std::size_t>(row) * columns + column];
            if (value >= 0 && value < pictureCount) continue;
            reportLevelError(L"The level design file " + quoted(file) + L" holds " + std::to_wstring(value) +
                             L" in row " + std::to_wstring(row + 1) + L", column " +
                             std::to_wstring(column + 1) +
                             L" of the background grid, which names no world picture. A background "
                             L"cell must be a world picture's id, 0 to " +
                             std::to_wstring(pictureCount - 1) + L".");
            return false;
        }
    }
    return true;
}

// The level is played without these pictures (they keep no id and draw nothing); the log names each.
void logUnreadablePictures(DebugLog& log, TextureManager& textures) {
    for (const std::wstring& path : textures.takeUnreadablePaths())
        log.write(L"\nThe picture " + quoted(path) + L" cannot be read; the game goes on without it.");
}

}  // namespace

// Returns true when the level can be played, and false after the reason has been reported. The
// layers are appended to the world, so those of an earlier level must be gone before this is
// called.
bool loadLevel(Game& game) {
    const LevelErrorReport reportLevelError(*game.debugLog, game.observers);
    GameWorld& world = *game.world;
    // One row short of the screen: the world has always been drawn 767 rows high.
    world.viewport.width = gameScreenWidth;
    world.viewport.height = gameScreenHeight - 1;
    world.viewport.screenX = 0;
    world.viewport.screenY = 0;

    TextureManager& worldTextures = game.graphics->worldTextureManager();
    TextureManager& guiTextures = game.graphics->guiTextureManager();
    // Only what this load cannot read is named below; earlier failures were told when they happened.
    worldTextures.takeUnreadablePaths();
    guiTextures.takeUnreadablePaths();
    std::array<std::int32_t, worldPicturePaths.size()> ids{};
    for (std::size_t i = 0; i < worldPicturePaths.size(); ++i) {
        // Read again at every level build, keeping its id: a picture file changed since the last game shows.
        ids[i] = worldTextures.loadTexture(copyWideText(worldPicturePaths[i]));
        // A negative id means that the picture could not be read; any other mismatch means that it
        // landed in another place. Either one ends the load, since the codes in the design files
        // count on picture i having id i.
        if (ids[i] != static_cast<std::int32_t>(i)) {
            // Every later picture would get another id than the design files and the snowballs expect.
            reportLevelError(L"The level picture " + quoted(worldPicturePaths[i]) +
                             (ids[i] < 0 ? L" cannot be read." : L" did not get its fixed place.") +
                             L" The level needs all nine world pictures.");
            return false;
        }
    }
    // The floor codes serve as indexes here, which works because each is the number of a world
    // picture.
    const std::int32_t snowId = ids[snowCode];
    const std::int32_t iceId = ids[iceCode];
    const std::int32_t blankId = ids[blankCode];
    // The result is not looked at: a missing overlay is named in the log but does not stop the
    // level.
    guiTextures.loadTexture(copyWideText(L"textures/gui/overlays/Game_Over.bmp"));
    logUnreadablePictures(*game.debugLog, guiTextures);

    // Must come before the three files are read, as they are taken from levelFiles by index.
    if (world.levelFiles.size() < 3) {
        reportLevelError(L"The level needs three design files (setup, background, floor), but only " +
                         std::to_wstring(world.levelFiles.size()) + L" are registered.");
        return false;
    }
    if (world.currentLevel != 1) {
        reportLevelError(L"Level " + std::to_wstring(world.currentLevel) +
                         L" does not exist; only level 1 can be played.");
        return false;
    }
    // All three are read before any is judged. A file that cannot be read causes no message at
    // this point; its problem is kept in the DesignFile and told by the check that finds too few
    // values.
    const DesignFile setup = readDesignFile(pathFromWide(world.levelFiles[0]));
    const DesignFile backgroundFile = readDesignFile(pathFromWide(world.levelFiles[1]));
    const DesignFile floorFile = readDesignFile(pathFromWide(world.levelFiles[2]));
    const std::vector<std::int32_t>& background = backgroundFile.values;
    const std::vector<std::int32_t>& floor = floorFile.values;

    LevelPlan plan;
    // Evaluated from left to right, stopping at the first failure. The grid checks use the plan
    // that readPlan has just filled, and the floor's columns and rows are asked for only once tile
    // sizes below 1 have been refused.
    if (!readPlan(reportLevelError, world.levelFiles[0], setup, plan) ||
        !holdsGrid(reportLevelError, world.levelFiles[1], L"background", backgroundFile,
                   plan.backgroundColumns, plan.backgroundRows) ||
        !holdsGrid(reportLevelError, world.levelFiles[2], L"floor", floorFile, plan.floorColumns(),
                   plan.floorRows())) {
        return false;
    }

    // Up to here only the viewport of the world has been set; a level refused by the checks above
    // leaves its size and layers alone.
    world.worldWidth = plan.worldWidth;
    world.worldHeight = plan.worldHeight;
    auto backgroundLayer =
        std::make_unique<TiledLayer>(plan.backgroundColumns, plan.backgroundRows, plan.backgroundTileWidth,
                                     plan.backgroundTileHeight, 2, false);
    auto floorLayer = std::make_unique<TiledLayer>(plan.floorColumns(), plan.floorRows(), plan.floorTileWidth,
                                                   plan.floorTileHeight, 0, true);
    // The plan's cell count, not the number of values in the file, sets how many tiles are made,
    // so surplus values are ignored.
    const auto backgroundCells = static_cast<std::size_t>(plan.backgroundCells());
    backgroundLayer->tiles.reserve(backgroundCells);
    // The file's value becomes the tile's picture id as it stands. It has not been checked yet:
    // holdsWorldPictures does that at the end, and a bad id makes the whole load fail.
    for (std::size_t i = 0; i < backgroundCells; ++i) backgroundLayer->addTile(Tile{background[i], false});
    const auto floorCells = static_cast<std::size_t>(plan.floorCells());
    floorLayer->tiles.reserve(floorCells);
    for (std::size_t i = 0; i < floorCells; ++i) {
        // Unlike the background, the floor is not refused for an unknown number. Only the three
        // codes are told apart, and snow and ice differ from the rest in the tile's second value.
        switch (floor[i]) {
            case snowCode:
                floorLayer->addTile(Tile{snowId, true});
                break;
            case iceCode:
                floorLayer->addTile(Tile{iceId, true});
                break;
            case blankCode:
                floorLayer->addTile(Tile{blankId, false});
                break;
            default:
                // Any other number gives picture 0 with the same second value as a blank tile.
                floorLayer->addTile(Tile{0, false});
                break;
        }
    }
    // The world takes ownership here and both local pointers are empty afterwards. The last check
    // can still read the background, because it uses the values of the file and not the layer.
    world.layers.push_back(std::move(backgroundLayer));
    world.layers.push_back(std::move(floorLayer));

    // Comes before the log and the last check, so that pictures it fails to load are named and
    // those it registers count as valid ids.
    createPlayer(game);
    logUnreadablePictures(*game.debugLog, worldTextures);
    // A refused level is cleared by the caller's return to the main menu.
    return holdsWorldPictures(reportLevelError, world.levelFiles[1], background, plan.backgroundColumns,
                              plan.backgroundRows,
                              static_cast<std::int32_t>(worldTextures.getTexturePaths().size()));
}
