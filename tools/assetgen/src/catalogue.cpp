/*
 * Pairs the path of each output picture with the function that draws it, and hands the result out
 * either as finished pictures or as bare paths. A table covers the GUI, overlay, tile and snowball
 * pictures, while the player frames come as one batch from drawPlayerFrames and are picked out by
 * name. Both public functions walk the same table and the same name list, which keeps their orders
 * alike. A new picture therefore belongs in the table or the name list, not in one of the two
 * functions.
 */
#include "catalogue.h"

#include <functional>
#include <utility>

#include "backgrounds.h"
#include "buttons.h"
#include "cursors.h"
#include "overlays.h"
#include "player.h"
#include "snowballs.h"
#include "tiles.h"

namespace assetgen {
namespace {

// The drawing is kept as a callable and not as a finished canvas, so listing the paths costs no
// drawing.
struct Entry {
    std::string path;
    std::function<Canvas(TextRenderer&)> draw;
};

std::vector<Entry> entries() {
    const std::string buttons = "textures/gui/buttons/";
    const std::string overlays = "textures/gui/overlays/";
    const std::string tiles = "textures/world/tiles/";
    // Label and flag are captured by copy because the returned callable runs after entries() has
    // returned and its locals are gone.
    auto button = [](std::string label, bool lit) {
        return [label, lit](TextRenderer& t) { return drawButton(t, label, lit); };
    };
    // Adapts a drawing function without parameters to the table's signature by dropping the text
    // renderer.
    auto plain = [](Canvas (*draw)()) { return [draw](TextRenderer&) { return draw(); }; };
    std::vector<Entry> list = {
        {"textures/gui/cursor/sword_cursor.bmp", [](TextRenderer&) { return drawSwordCursor(false); }},
        {"textures/gui/cursor/red_sword_cursor.bmp", [](TextRenderer&) { return drawSwordCursor(true); }},
        {buttons + "new_game.bmp", button("New Game", false)},
        {buttons + "new_game_mo.bmp", button("New Game", true)},
        {buttons + "resume_game.bmp", button("Resume", false)},
        {buttons + "resume_game_mo.bmp", button("Resume", true)},
        // The "Quit" command leads back from the screens that show it.
        {buttons + "quit.bmp", button("Back", false)},
        {buttons + "quit_mo.bmp", button("Back", true)},
        {overlays + "Kivarro_Splash.bmp", drawSplash},
        {buttons + "exit_game.bmp", button("Exit", false)},
        {buttons + "exit_game_mo.bmp", button("Exit", true)},
        {buttons + "start_game.bmp", button("Start", false)},
        {buttons + "start_game_mo.bmp", button("Start", true)},
        {buttons + "controls.bmp", button("Controls", false)},
        {buttons + "controls_mo.bmp", button("Controls", true)},
        {buttons + "help.bmp", button("Help", false)},
        {buttons + "help_mo.bmp", button("Help", true)},
        {buttons + "about.bmp", button("About", false)},
        {buttons + "about_mo.bmp", button("About", true)},
        {overlays + "Ingame_Menu.bmp", drawInGameMenu},
        {overlays + "Controls.bmp", drawControlsScreen},
        {overlays + "Help.bmp", drawHelpScreen},
        {overlays + "About.bmp", drawAboutScreen},
        {overlays + "Game_Over.bmp", drawGameOver},
        {buttons + "options.bmp", button("Options", false)},
        {buttons + "options_mo.bmp", button("Options", true)},
        {overlays + "Options.bmp", drawOptionsScreen},
        {buttons + "option_line.bmp", [](TextRenderer&) { return drawOptionLine(false); }},
        {buttons + "option_line_mo.bmp", [](TextRenderer&) { return drawOptionLine(true); }},
        {tiles + "mountanBackground.bmp", plain(drawMountainTile)},
        {tiles + "iceBackground.bmp", plain(drawIceSkyTile)},
        {tiles + "mountanBackground2.bmp", plain(drawMountainTile2)},
        {tiles + "iceBackground2.bmp", plain(drawIceSkyTile2)},
        {tiles + "snow.bmp", plain(drawSnowTile)},
        {tiles + "ice.bmp", plain(drawIceTile)},
        {tiles + "blank.bmp", plain(drawBlankTile)},
        {"textures/world/particles/bigSnowBall.bmp", plain(drawRollingSnowball)},
        {"textures/world/particles/snowBall.bmp", plain(drawFlyingSnowball)},
    };
    return list;
}

// The frame names in the order the game loads them.
std::vector<std::string> playerFrameNames() {
    // These names must match the ones drawPlayerFrames builds: a name unknown there would appear
    // in picturePaths() but yield no picture.
    std::vector<std::string> names = {"zero_3_0", "zero_3_1", "zero_5_0", "zero_5_1"};
    // The running series go from 2 to 15, which gives 14 names a series: zero_0_2 to zero_0_15,
    // then zero_4_2 to zero_4_15.
    for (int series : {0, 4})
        for (int i = 2; i <= 15; ++i)
            names.push_back("zero_" + std::to_string(series) + "_" + std::to_string(i));
    for (int series : {2, 9})
        for (int i = 0; i < 5; ++i)
            names.push_back("zero_" + std::to_string(series) + "_" + std::to_string(i));
    for (int series : {1, 7})
        for (int i = 0; i < 3; ++i)
            names.push_back("zero_" + std::to_string(series) + "_" + std::to_string(i));
    return names;
}

const std::string kPlayerFolder = "textures/world/sprites/zero/";

}  // namespace

std::vector<Picture> drawAllPictures(TextRenderer& text) {
    std::vector<Picture> pictures;
    for (Entry& e : entries()) pictures.push_back({e.path, e.draw(text)});
    std::vector<PlayerFrame> frames = drawPlayerFrames();
    // The names form the outer loop because drawPlayerFrames returns its frames in another order,
    // with a mirrored frame ahead of its original: zero_5_0 comes first there but third here.
    for (const std::string& name : playerFrameNames())
        for (PlayerFrame& f : frames)
            if (f.name == name) pictures.push_back({kPlayerFolder + name + ".bmp", f.picture});
    return pictures;
}

std::vector<std::string> picturePaths() {
    std::vector<std::string> paths;
    for (const Entry& e : entries()) paths.push_back(e.path);
    for (const std::string& name : playerFrameNames()) paths.push_back(kPlayerFolder + name + ".bmp");
    return paths;
}

}  // namespace assetgen
