/*
 * Spells out the list of picture paths that the picture tests check against: a fixed list first,
 * then the sprite frames built from series and frame numbers. The total is 38 + 4 + 28 + 10 + 6 =
 * 86, and paths are relative to the game folder. Order counts, because one test compares this list
 * element by element with the generator's own.
 */
#include "expected_paths.h"

std::vector<std::string> expectedPicturePaths() {
    // Spellings such as mountanBackground are part of the file names and must stay as they are.
    // The tests also choose size and transparency rules from parts of these paths.
    std::vector<std::string> paths = {
        "textures/gui/cursor/sword_cursor.bmp",
        "textures/gui/cursor/red_sword_cursor.bmp",
        "textures/gui/buttons/new_game.bmp",
        "textures/gui/buttons/new_game_mo.bmp",
        "textures/gui/buttons/resume_game.bmp",
        "textures/gui/buttons/resume_game_mo.bmp",
        "textures/gui/buttons/quit.bmp",
        "textures/gui/buttons/quit_mo.bmp",
        "textures/gui/overlays/Kivarro_Splash.bmp",
        "textures/gui/buttons/exit_game.bmp",
        "textures/gui/buttons/exit_game_mo.bmp",
        "textures/gui/buttons/start_game.bmp",
        "textures/gui/buttons/start_game_mo.bmp",
        "textures/gui/buttons/controls.bmp",
        "textures/gui/buttons/controls_mo.bmp",
        "textures/gui/buttons/help.bmp",
        "textures/gui/buttons/help_mo.bmp",
        "textures/gui/buttons/about.bmp",
        "textures/gui/buttons/about_mo.bmp",
        "textures/gui/overlays/Ingame_Menu.bmp",
        "textures/gui/overlays/Controls.bmp",
        "textures/gui/overlays/Help.bmp",
        "textures/gui/overlays/About.bmp",
        "textures/gui/overlays/Game_Over.bmp",
        "textures/gui/buttons/options.bmp",
        "textures/gui/buttons/options_mo.bmp",
        "textures/gui/overlays/Options.bmp",
        "textures/gui/buttons/option_line.bmp",
        "textures/gui/buttons/option_line_mo.bmp",
        "textures/world/tiles/mountanBackground.bmp",
        "textures/world/tiles/iceBackground.bmp",
        "textures/world/tiles/mountanBackground2.bmp",
        "textures/world/tiles/iceBackground2.bmp",
        "textures/world/tiles/snow.bmp",
        "textures/world/tiles/ice.bmp",
        "textures/world/tiles/blank.bmp",
        "textures/world/particles/bigSnowBall.bmp",
        "textures/world/particles/snowBall.bmp",
    };
    const std::string zero = "textures/world/sprites/zero/zero_";
    for (const char* n : {"3_0", "3_1", "5_0", "5_1"}) paths.push_back(zero + n + ".bmp");
    // Frame numbers start at 2 here, unlike in the series below: 0_2 to 0_15 come first, then 4_2
    // to 4_15, 14 frames each.
    for (const char* series : {"0_", "4_"})
        for (int i = 2; i <= 15; ++i) paths.push_back(zero + series + std::to_string(i) + ".bmp");
    // Five frames in each series, 0 to 4, with the whole of series 2 before series 9.
    for (const char* series : {"2_", "9_"})
        for (int i = 0; i <= 4; ++i) paths.push_back(zero + series + std::to_string(i) + ".bmp");
    for (const char* series : {"1_", "7_"})
        for (int i = 0; i <= 2; ++i) paths.push_back(zero + series + std::to_string(i) + ".bmp");
    return paths;
}
