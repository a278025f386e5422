/*
 * Checks how three design files (setup, background grid, floor grid) become a playable GameWorld,
 * and how a level that cannot be built is refused. A test that needs its own level passes the file
 * contents to useLevel before start(), because the world is built during start(). The assertions
 * then read the finished layers, sprites, texture lists and message boxes. Texture ids tie these
 * together: an id is a picture's index in the world texture list, and both tiles and animation
 * frames refer to pictures by it.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "game/play/WorldPictures.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"
#include "world/TiledLayer.h"

namespace {

// Layer 0 is the background and layer 1 the floor. Both steps throw on a wrong world: at() when
// the layer is absent, the reference cast when it is not a TiledLayer. A test therefore fails
// there instead of reading through a bad pointer.
const TiledLayer& layerAt(const GameWorld& world, std::size_t i) {
    return dynamic_cast<const TiledLayer&>(*world.layers.at(i));
}

// The same lines ended by CR alone.
std::string crOnly(std::string text) {
    // The text was taken by value, so the caller's string keeps its line feeds.
    for (char& c : text)
        if (c == '\n') c = '\r';
    return text;
}

struct LevelLoading : PlayFixture, ::testing::Test {};

}  // namespace

TEST_F(LevelLoading, TheStandardSetupBuildsBothLayersAndThePlayer) {
    // The setup values are, in order: world width and height, background columns and rows,
    // background tile width and height, floor tile width and height. The ninth value here and the
    // extra line in each grid are surplus on purpose.
    useLevel("2048,768,16,6,128,128,64,64,999\n", standardBackground() + "3,3,3\n",
             standardFloor() + "4,4\n");
    start();
    const GameWorld& world = *t->game.world;
    ASSERT_EQ(t->game.currentState, Playing);
    EXPECT_EQ(world.worldWidth, 2048);
    EXPECT_EQ(world.worldHeight, 768);
    EXPECT_EQ(world.viewport.width, 1024);
    EXPECT_EQ(world.viewport.height, 767);
    EXPECT_EQ(world.viewport.screenX, 0);
    EXPECT_EQ(world.viewport.screenY, 0);
    ASSERT_EQ(world.layers.size(), 2u);

    const TiledLayer& background = layerAt(world, 0);
    EXPECT_EQ(background.columns, 16);
    EXPECT_EQ(background.rows, 6);
    EXPECT_EQ(background.tileWidth, 128);
    EXPECT_EQ(background.z, 2);
    EXPECT_FALSE(background.collidableTiles);
    ASSERT_EQ(background.tiles.size(), 96u) << "surplus values are ignored";
    // Tiles are stored row by row, so row 1, column 1 of a grid 16 columns wide is index 1 * 16 +
    // 1 = 17.
    EXPECT_EQ(background.tiles[17].textureId, (1 + 1) % 4) << "row 1, column 1";

    const TiledLayer& floor = layerAt(world, 1);
    // The setup gives no floor grid size; it follows from the world and the floor tile: 2048 / 64
    // = 32 columns and 768 / 64 = 12 rows, hence 384 tiles.
    EXPECT_EQ(floor.columns, 32);
    EXPECT_EQ(floor.rows, 12);
    EXPECT_EQ(floor.tileWidth, 64);
    EXPECT_EQ(floor.z, 0);
    EXPECT_TRUE(floor.collidableTiles);
    EXPECT_EQ(floor.tiles.size(), 384u);

    const AnimatedSprite& p = player();
    EXPECT_FLOAT_EQ(p.physics.x, 200);
    EXPECT_FLOAT_EQ(p.physics.y, 650);
    EXPECT_TRUE(p.facingRight);
    EXPECT_EQ(p.score, 0);
    // The player takes the first place in the sprite list, ahead of the snowballs.
    EXPECT_EQ(world.spriteManager.sprites.front().get(), &p);
}

TEST_F(LevelLoading, WorldPicturesHaveFixedIdsAndThePlayerFollowsFromNine) {
    start();
    const auto& paths = t->graphics->worldTextures().getTexturePaths();
    // Nine fixed pictures and 48 player frames give the ids 0 to 56, so 57 is the first id that
    // names nothing.
    ASSERT_EQ(paths.size(), 9u + 48u);
    // Background cells hold these ids as plain numbers, so reordering worldPicturePaths would
    // change what an existing level shows.
    for (int id = 0; id < 9; ++id)
        EXPECT_EQ(paths[static_cast<std::size_t>(id)], worldPicturePaths[static_cast<std::size_t>(id)]);
    EXPECT_EQ(paths[9], L"textures/world/sprites/zero/zero_3_0.bmp");
    EXPECT_EQ(paths[56], L"textures/world/sprites/zero/zero_7_2.bmp");
    EXPECT_GE(t->graphics->guiTextures().getTextureId(L"textures/gui/overlays/Game_Over.bmp"), 0);

    const SpriteType& type = *player().spriteType;
    EXPECT_EQ(type.textureIds.size(), 48u);
    EXPECT_EQ(type.textureIds.front(), 9);
    EXPECT_EQ(type.textureIds.back(), 56);
    ASSERT_EQ(type.animationFrames.size(), 8u);
    EXPECT_EQ(type.stateNames[0], L"STANDING RIGHT");
    EXPECT_EQ(type.stateNames[7], L"ATTACKING LEFT");
    EXPECT_EQ(type.animationPeriod, 60);
    EXPECT_EQ(type.width, 64);
    // In state order, with right and left alternating. The counts add up to 54, more than the 48
    // pictures, so the frame lists are not a plain split of the picture list.
    const std::size_t frameCounts[] = {7, 12, 7, 12, 5, 5, 3, 3};
    for (std::size_t s = 0; s < 8; ++s) EXPECT_EQ(type.animationFrames[s].size(), frameCounts[s]) << s;
    // Running right skips zero_0_11 and zero_0_12 (ids 22 and 23).
    for (std::int32_t id : type.animationFrames[1]) {
        EXPECT_NE(id, 22);
        EXPECT_NE(id, 23);
    }
    EXPECT_EQ(player().currentTextureId, 9) << "the first frame of standing right from the start";
}

// The background is a 3 x 1 grid, and 56 is the highest id registered. The floor file needs four
// codes because 256 / 64 = 4 columns and 64 / 64 = 1 row.
TEST_F(LevelLoading, BackgroundCellsMayNameAnyWorldPicture) {
    // Snow, a snowball and the player's last frame: every registered world picture, from the first game on.
    useLevel("256,64,3,1,64,64,64,64\n", "4,8,56\n", "4,4,4,4\n");
    start();
    ASSERT_EQ(t->game.currentState, Playing);
    EXPECT_TRUE(t->game.levelLoaded);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
    const TiledLayer& background = layerAt(*t->game.world, 0);
    ASSERT_EQ(background.tiles.size(), 3u);
    EXPECT_EQ(background.tiles[0].textureId, 4);
    EXPECT_EQ(background.tiles[1].textureId, 8);
    EXPECT_EQ(background.tiles[2].textureId, 56);
}

// A floor value is a code that selects both a picture and whether the tile is solid, whereas a
// background cell is a picture id. An unknown floor code does not stop the level; it gives picture
// 0 and a tile that is not solid.
TEST_F(LevelLoading, FloorCodesChooseTheirTiles) {
    // A 4 x 1 floor of 64-pixel tiles: snow, ice, blank and an unknown code.
    useLevel("256,64,1,1,64,64,64,64\n", "2\n", "4,5,6,0\n");
    start();
    const TiledLayer& floor = layerAt(*t->game.world, 1);
    ASSERT_EQ(floor.tiles.size(), 4u);
    EXPECT_EQ(floor.tiles[0].textureId, 4);
    EXPECT_TRUE(floor.tiles[0].collidable);
    EXPECT_EQ(floor.tiles[1].textureId, 5);
    EXPECT_TRUE(floor.tiles[1].collidable);
    EXPECT_EQ(floor.tiles[2].textureId, 6);
    EXPECT_FALSE(floor.tiles[2].collidable);
    EXPECT_EQ(floor.tiles[3].textureId, 0);
    EXPECT_FALSE(floor.tiles[3].collidable);
}

TEST_F(LevelLoading, DesignFilesAsEditorsSaveThemPlay) {
    struct Case {
        const char* name;
        std::string setup, background, floor;
        std::size_t backgroundTiles;
    };
    // A grid with no columns or no rows needs 0 values, which is why an empty background file is
    // accepted in the last two cases. The floor is sized from the world, so it keeps its 384 tiles
    // in all four.
    const Case cases[] = {
        {"files with a byte-order mark", "\xEF\xBB\xBF" + standardSetup(),
         "\xEF\xBB\xBF" + standardBackground(), "\xEF\xBB\xBF" + standardFloor(), 96},
        {"lines ended by CR alone", crOnly(standardSetup()), crOnly(standardBackground()),
         crOnly(standardFloor()), 96},
        {"a background grid of no columns", "2048,768,0,6,128,128,64,64\n", "", standardFloor(), 0},
        {"a background grid of no rows", "2048,768,16,0,128,128,64,64\n", "", standardFloor(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world and fresh files. Use fixture.t below: a plain t would be
        // the test's own game, which this test never starts.
        PlayFixture fixture;
        fixture.useLevel(c.setup, c.background, c.floor);
        fixture.start();
        Game& game = fixture.t->game;
        ASSERT_EQ(game.currentState, Playing);
        EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
        EXPECT_EQ(game.world->worldWidth, 2048);
        // The background layer exists even when its grid is empty, so the floor stays at index 1.
        EXPECT_EQ(layerAt(*game.world, 0).tiles.size(), c.backgroundTiles);
        EXPECT_EQ(layerAt(*game.world, 1).tiles.size(), 384u);
        fixture.t->runFrames(1);  // an empty grid draws nothing and reads no tile
    }
}

// The codes lie below zero, just past the known ones, and at the largest 32-bit signed value, so a
// lookup without a range check on both sides would read outside its table. A background cell of
// -7, by contrast, is refused.
TEST_F(LevelLoading, FloorCodesBeyondTheTableAreTheTileOfIdZero) {
    useLevel("256,64,1,1,64,64,64,64\n", "2\n", "-7,12,7,2147483647\n");
    start();
    ASSERT_EQ(t->game.currentState, Playing);
    for (const Tile& tile : layerAt(*t->game.world, 1).tiles) {
        EXPECT_EQ(tile.textureId, 0);
        EXPECT_FALSE(tile.collidable);
    }
}

TEST_F(LevelLoading, AWidthThatIsNoMultipleOfTheFloorTileLeavesAStrip) {
    std::string floor;
    // The floor file must match the rounded-down grid: 900 / 64 gives 14 whole columns and 768 /
    // 64 gives 12 rows, so 168 codes. The 14 columns cover 896 pixels, which leaves 4 uncovered at
    // the right.
    for (int i = 0; i < 14 * 12; ++i) floor += "4,";
    useLevel("900,768,1,1,128,128,64,64\n", "0\n", floor);
    start();
    EXPECT_EQ(layerAt(*t->game.world, 1).columns, 14);
}

// A new game reads the level's pictures again (a picture file changed since shows) under the same ids: the
// same world, and no path registered twice.
TEST_F(LevelLoading, ASecondNewGameBuildsAnIdenticalWorld) {
    // Reads the world and the player afresh on each call, so nothing taken before startNewGame is
    // used after the world has been replaced. Tile ids come first, then the animation frames, all
    // in one list that a single comparison covers.
    auto snapshot = [this] {
        std::vector<std::int32_t> ids;
        for (const auto& layer : t->game.world->layers) {
            for (const Tile& tile : dynamic_cast<const TiledLayer&>(*layer).tiles)
                ids.push_back(tile.textureId);
        }
        for (const auto& frames : player().spriteType->animationFrames)
            ids.insert(ids.end(), frames.begin(), frames.end());
        return ids;
    };
    start();
    const auto first = snapshot();
    // A copy, not a reference: the live list could change during startNewGame, and comparing it
    // with itself would prove nothing.
    const auto paths = t->graphics->worldTextures().getTexturePaths();
    const std::size_t worldLoads = t->graphics->worldTextures().loadCalls.size();
    const std::size_t guiLoads = t->graphics->guiTextures().loadCalls.size();
    t->game.startNewGame();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(t->graphics->worldTextures().getTexturePaths(), paths);
    // Twice the count means that each picture load of the first game was made again, while the
    // path list above stayed the same length.
    EXPECT_EQ(t->graphics->worldTextures().loadCalls.size(), 2 * worldLoads);
    EXPECT_EQ(t->graphics->guiTextures().loadCalls.size(), guiLoads + 1) << "the game-over picture";
    // One player and 50 snowballs; sprites left over from the first game would raise the count.
    EXPECT_EQ(t->game.world->spriteManager.sprites.size(), 51u);
}

// Each case spoils one thing and expects the same outcome: back at the main menu, no partly built
// world, one error box naming the culprit, and the same message in the log.
TEST_F(LevelLoading, ALevelThatCannotBeBuiltIsReportedAndNotPlayed) {
    struct Case {
        const char* name;
        std::string setup, background, floor;
        int registeredFiles;  // the first so many of the three
        // Null when every picture may load.
        const wchar_t* failingPicture;
        std::wstring fileNamed;  // the file the report names
        std::wstring words;      // what it says is wrong
    };
    const std::string bg = standardBackground();
    const std::string fl = standardFloor();
    // The UTF-16 text is split into pieces because a hex or octal escape would otherwise swallow
    // the digit after it, and its length of 6 is given because the text contains zero bytes. Rows
    // and columns in the reports count from 1: one full background row followed by 3,2,57 puts 57
    // in row 2, column 3. The 60000 x 60000 grid has 3,600,000,000 cells, more than a signed
    // 32-bit integer holds, so the size check must not multiply in that type.
    const Case cases[] = {
        {"the setup file is missing", "", bg, fl, 3, nullptr, L"Setup.csv", L"is missing."},
        {"the setup file is UTF-16",
         std::string("\xFF\xFE"
                     "2\0"
                     "0\0",
                     6),
         bg, fl, 3, nullptr, L"Setup.csv", L"is not UTF-8 text"},
        {"the floor file holds no values", standardSetup(), bg, "\n\n", 3, nullptr, L"Floor.csv",
         L"holds no values"},
        {"the setup file is short", "2048,768,16,6,128,128,64\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"holds only 7 values"},
        {"the background file is missing", standardSetup(), "", fl, 3, nullptr, L"Background.csv",
         L"is missing."},
        {"the background file is short", standardSetup(), "1,2,3\n", fl, 3, nullptr, L"Background.csv",
         L"needs 96"},
        {"the floor file is short", standardSetup(), bg, "4,4,4\n", 3, nullptr, L"Floor.csv", L"needs 384"},
        {"a zero floor tile width", "2048,768,16,6,128,128,0,64\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"the floor tile width as 0"},
        {"a negative background tile height", "2048,768,16,6,128,-128,64,64\n", bg, fl, 3, nullptr,
         L"Setup.csv", L"the background tile height as -128"},
        {"a zero background tile width", "2048,768,16,6,0,128,64,64\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"the background tile width as 0"},
        {"a huge world", "2147483647,2147483647,16,6,128,128,64,64\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"the world width as 2147483647"},
        {"a huge background grid", "2048,768,60000,60000,128,128,64,64\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"background grid of 60000 x 60000"},
        {"a huge floor grid", "100000,10000,16,6,128,128,1,1\n", bg, fl, 3, nullptr, L"Setup.csv",
         L"floor grid of 100000 x 10000"},
        {"only two files registered", standardSetup(), bg, fl, 2, nullptr, L"three design files", L"only 2"},
        {"a negative background cell", standardSetup(), "0,1,2,3,-7\n" + bg, fl, 3, nullptr,
         L"Background.csv", L"holds -7 in row 1, column 5 of the background grid"},
        {"a background cell naming no picture", standardSetup(),
         bg.substr(0, bg.find('\n') + 1) + "3,2,57\n" + bg, fl, 3, nullptr, L"Background.csv",
         L"holds 57 in row 2, column 3 of the background grid, which names no world picture"},
        {"a world picture fails to load", standardSetup(), bg, fl, 3, L"textures/world/tiles/snow.bmp",
         L"textures/world/tiles/snow.bmp", L"cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture fixture;
        fixture.useLevel(c.setup, c.background, c.floor);
        // An empty text in the table stands for a file that does not exist, so whatever useLevel
        // left at that path is removed. Index 0 is the setup file and index 1 the background.
        if (c.setup.empty()) std::filesystem::remove(fixture.t->game.world->levelFiles[0]);
        if (c.background.empty()) std::filesystem::remove(fixture.t->game.world->levelFiles[1]);
        // Shortens the list only in the case that registers two files; with 3 it changes nothing.
        fixture.t->game.world->levelFiles.resize(static_cast<std::size_t>(c.registeredFiles));
        if (c.failingPicture) fixture.t->graphics->worldTextures().failingPaths.insert(c.failingPicture);
        // The answer has to be waiting before start(), since the error box appears during that
        // call.
        compat::testing::scriptMessageBoxAnswer(IDOK);

        fixture.start();

        Game& game = fixture.t->game;
        EXPECT_EQ(game.currentState, MainMenu);
        EXPECT_FALSE(game.levelLoaded);
        EXPECT_FALSE(game.inGame);
        // Nothing built before the failure may stay behind, or the menu would hold half a level.
        EXPECT_TRUE(game.world->layers.empty());
        EXPECT_EQ(game.world->spriteManager.player, nullptr);
        EXPECT_TRUE(game.world->spriteManager.sprites.empty());
        const auto& boxes = compat::testing::shownMessageBoxes();
        // Stops the test before boxes[0] is read from an empty list, and also catches a failure
        // reported twice.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].style, static_cast<unsigned>(MB_OK | MB_ICONERROR));
        EXPECT_NE(boxes[0].text.find(c.fileNamed), std::wstring::npos)
            << testing::PrintToString(boxes[0].text);
        EXPECT_NE(boxes[0].text.find(c.words), std::wstring::npos) << testing::PrintToString(boxes[0].text);

        // The same words as a line of the log.
        const std::string log = fixture.logText();
        std::string firstWords;
        // The log is narrow text and the box is wide, so the first 20 characters are narrowed one
        // by one. This works only while a message opens with plain ASCII.
        for (wchar_t ch : boxes[0].text.substr(0, 20)) firstWords += static_cast<char>(ch);
        // The leading line feed requires the message to begin a log line, not merely to appear
        // within one.
        EXPECT_NE(log.find("\n" + firstWords), std::string::npos) << log;

        // The main menu still works: the frame draws no world.
        fixture.t->runFrames(1);
        EXPECT_TRUE(fixture.t->graphics->lastWorldItems.empty());
    }
}
