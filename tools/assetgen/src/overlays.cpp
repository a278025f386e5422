/*
 * Builds the full-screen pictures and the option line from shared parts: a mountain vista or a
 * noise ground, dark panels, a gradient title, body text and figures from the player and snowball
 * drawing. Later calls paint over earlier ones, so a screen starts with its background and puts a
 * panel down before the text that lies on it. The positions are fixed pixels chosen to fit what
 * the game draws on top, so moving a panel here means checking the buttons and texts of that
 * screen.
 */
#include "overlays.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "noise.h"
#include "painter.h"
#include "palette.h"
#include "player.h"
#include "scenery.h"
#include "snowballs.h"
#include "vista.h"

namespace assetgen {
namespace {

// A big title: ice gradient letters with a dark rim and a drop shadow.
void drawTitle(Canvas& canvas, TextRenderer& text, const std::string& title, int size, int centreX, int top) {
    // The first pass lays down the dark letters with rim and shadow; the gradient pass below then
    // covers the letter faces and leaves the rim showing.
    TextStyle rim;
    rim.face = Face::Serif;
    rim.size = size;
    rim.colour = palette::kInk;
    rim.outline = palette::kInk;
    // Rim and shadow grow with the letters but keep a minimum: size 112 gives 4 and 7, size 52
    // gives 2 and 3.
    rim.outlineWidth = std::max(2, size / 24);
    rim.shadow = {8, 10, 30, 255};
    rim.shadowOffset = std::max(3, size / 16);
    text.draw(canvas, title, rim, centreX, top, Align::Centre);

    TextStyle face = rim;
    face.colour = {255, 255, 255, 255};
    face.outline = kClear;
    face.shadow = kClear;
    // The second pass goes to a clear canvas that serves as a mask: only its alpha is read. It has
    // the size of the target, so the same coordinates address both.
    Canvas letters(canvas.width(), canvas.height());
    text.draw(letters, title, face, centreX, top, Align::Centre);
    const int height = text.lineHeight(face);
    // Rows are clamped to the canvas, so a title that reaches past the top or bottom edge is not
    // read or blended outside it.
    for (int y = std::max(0, top); y < std::min(canvas.height(), top + height); ++y) {
        const float t = static_cast<float>(y - top) / height;
        // The gradient runs from light ice through white at mid-height to ice blue. With a line
        // height of 64, row 16 has t = 0.25 and is half light ice, half white; row 48 is half
        // white, half ice blue.
        const Rgba c = t < 0.5f ? mix(palette::kIceLight, {255, 255, 255, 255}, t * 2)
                                : mix({255, 255, 255, 255}, palette::kIce, (t - 0.5f) * 2);
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba l = letters.at(x, y);
            // The mask's alpha becomes the coverage, which keeps the letters' soft edges.
            if (l.a) canvas.blend(x, y, c, l.a / 255.0f);
        }
    }
}

TextStyle bodyStyle(int size, Rgba colour = palette::kTextLight) {
    TextStyle s;
    s.face = Face::Sans;
    s.size = size;
    s.colour = colour;
    s.shadow = {6, 8, 24, 255};
    s.shadowOffset = 2;
    return s;
}

// Pulls the vista towards the night sky so that text stands out: dim 0 leaves it as it is, 1 hides
// it. At 0.35 a red value of 200 becomes about 142, since the sky's red is 34.
Canvas dimmedVista(float dim) {
    Canvas picture = drawVista();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.set(x, y, mix(picture.at(x, y), palette::kNightSky, dim));
    return picture;
}

}  // namespace

Canvas drawSplash(TextRenderer& text) {
    Canvas picture = drawVista();
    drawTitle(picture, text, "Kivarro", 112, 512, 8);
    TextStyle tagline = bodyStyle(24, palette::kTextIce);
    text.draw(picture, "A swordsman against the snow", tagline, 512, 136, Align::Centre);
    // Behind the six buttons' plates (x 412..612, y 208..758) and the best score the game writes above them
    // (from y 172), which reads on the panel and not on the sky's light stars and moon.
    drawPanel(picture, 392, 166, 240, 608, 200);
    // The hero on the left, a snowball rolling in from the right.
    Pose hero = attackingPose(0);
    // Scale 4 makes the 64-pixel figure 256 pixels wide, from x 40 to 295, which stays clear of
    // the panel starting at 392.
    picture.draw(drawSwordsman(hero, 4), 40, 452);
    drawSnowballShape(picture, 840, 640, 64, 0.7f);
    drawSnowballShape(picture, 960, 676, 28, 2.1f);
    return picture;
}

// The keys themselves are written over this by the game, as they are set at the time.
Canvas drawControlsScreen(TextRenderer& text) {
    Canvas picture = dimmedVista(0.35f);
    drawTitle(picture, text, "Controls", 64, 600, 18);
    drawPanel(picture, 232, 120, 760, 600, 215);
    return picture;
}

Canvas drawHelpScreen(TextRenderer& text) {
    Canvas picture = dimmedVista(0.35f);
    drawTitle(picture, text, "How to play", 64, 600, 18);
    drawPanel(picture, 232, 120, 760, 600, 215);
    const std::vector<std::string> lines = {
        "Snowballs come rolling and flying",
        "at you from the right.",
        "",
        "Jump into a snowball, or strike it",
        "while running or jumping, to knock",
        "it away: 100 points. A strike while",
        "standing still does nothing.",
        "",
        "Touch one any other way, and",
        "the game is over.",
        "",
        "Small snowballs roll along the snow;",
        "big ones fly at jumping height.",
        "",
        "M turns the sound off and on.",
    };
    // An empty string is a paragraph gap of 18 pixels instead of a 40-pixel line. The eleven text
    // lines and four gaps put the last line at y 622, inside the panel that ends at 720; added
    // lines must keep within that.
    int y = 150;
    for (const std::string& line : lines) {
        text.draw(picture, line, bodyStyle(26), 272, y, Align::Left);
        y += line.empty() ? 18 : 40;
    }
    // A little picture of the rule: a jump over a snowball scores.
    picture.draw(drawSwordsman(jumpingPose(2), 2), 800, 430);
    drawSnowballShape(picture, 930, 640, 26, 0.3f);
    TextStyle score = bodyStyle(30, palette::kWarm);
    score.face = Face::Serif;
    text.draw(picture, "+100", score, 900, 560, Align::Centre);
    return picture;
}

Canvas drawAboutScreen(TextRenderer& text) {
    Canvas picture = dimmedVista(0.3f);
    drawPanel(picture, 232, 120, 760, 600, 215);
    drawTitle(picture, text, "Kivarro", 110, 612, 150);
    TextStyle version = bodyStyle(30, palette::kTextIce);
    text.draw(picture, std::string("Version ") + kGameVersion, version, 612, 300, Align::Centre);
    const std::vector<std::string> lines = {
        "A winter action game for one player.",      "Run, jump and strike your way",
        "through the snow of the mountains.",        "",
        "Every picture drawn by our own generator.",
    };
    // Same scheme with steps of 38 and 20: the last line starts at y 514, above the figure placed
    // at 560.
    int y = 380;
    for (const std::string& line : lines) {
        text.draw(picture, line, bodyStyle(24), 612, y, Align::Centre);
        y += line.empty() ? 20 : 38;
    }
    picture.draw(drawSwordsman(standingPose(0), 2), 860, 560);
    return picture;
}

Canvas drawInGameMenu(TextRenderer& text) {
    Canvas picture(kOverlayWidth, kOverlayHeight);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Sixteen cells of 64 pixels make the noise repeat after 1024 pixels, the overlay's
            // width. A noise value of 0.5 mixes the two dark blues at 0.55.
            const float n = tileFractal(x, y, 64, 16, 3, 8);
            picture.set(x, y, mix(palette::kNightSky, palette::kPanel, 0.3f + 0.5f * n));
        }
    drawStars(picture, 220, kOverlayHeight, 4, 9);  // falling snow
    drawPanel(picture, 372, 14, 256, 740, 235);
    drawTitle(picture, text, "Paused", 52, 500, 26);
    TextStyle hint = bodyStyle(18, palette::kTextIce);
    text.draw(picture, "Escape: back to the game", hint, 500, 718, Align::Centre);
    return picture;
}

Canvas drawGameOver(TextRenderer& text) {
    Canvas picture = drawVista();
    // Tints the vista with a dark red, about a third of the way, instead of the night blue of the
    // other screens.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.set(x, y, mix(picture.at(x, y), {60, 20, 50, 255}, 0.35f));
    drawTitle(picture, text, "Game Over", 110, 512, 150);
    text.draw(picture, "A snowball caught you.", bodyStyle(30, palette::kTextIce), 512, 320, Align::Centre);
    // Behind the score and the best the game writes at y 392 and 424: the mountains are too light for text.
    drawPanel(picture, 340, 380, 344, 80, 200);
    drawPanel(picture, 380, 492, 240, 178, 200);
    return picture;
}

Canvas drawOptionsScreen(TextRenderer& text) {
    Canvas picture = dimmedVista(0.4f);
    drawTitle(picture, text, "Options", 64, 600, 18);
    // This panel is 20 pixels taller than those of the controls and help screens and ends at y
    // 740, which leaves room for the hint at 706.
    drawPanel(picture, 232, 120, 760, 620, 215);
    TextStyle hint = bodyStyle(18, palette::kTextIce);
    text.draw(picture, "Enter or click: change a line.  Left, Right: a volume.  Escape: back", hint, 612, 706,
              Align::Centre);
    return picture;
}

Canvas drawOptionLine(bool lit) {
    // Drawn four times too large, at 2240 x 192, and then reduced; multiplying by s lets the
    // measures below be read in final pixels.
    constexpr int kSupersample = 4;
    constexpr float s = kSupersample;
    Canvas big(kOptionLineWidth * kSupersample, kOptionLineHeight * kSupersample);
    Painter p(big);
    const Rgba edge = lit ? palette::kWarm : Rgba{90, 120, 190, 255};
    const Rgba face = lit ? Rgba{60, 96, 170, 255} : Rgba{30, 42, 96, 255};
    p.roundedRect(1 * s, 1 * s, (kOptionLineWidth - 2) * s, (kOptionLineHeight - 2) * s, 10 * s, flat(edge));
    // The face is inset 2 pixels further than the edge colour, which leaves a 2-pixel rim. Its
    // radius is smaller by the same 2 pixels, so the rim keeps its width round the corners.
    p.roundedRect(3 * s, 3 * s, (kOptionLineWidth - 6) * s, (kOptionLineHeight - 6) * s, 8 * s, flat(face));
    Canvas line = big.reduced(kSupersample);
    // The reduction leaves partly covered pixels at the corners, and the game's colour key can
    // only show or hide a pixel.
    line.binarizeAlpha();
    return line;
}

}  // namespace assetgen
