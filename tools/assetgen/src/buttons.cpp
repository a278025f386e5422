/*
 * Draws a menu button in its normal or lit look. The plate and its snow are painted at four times
 * the size and reduced, which smooths their edges; the sparkle and the label are then added at
 * final size. Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "buttons.h"

#include <cmath>

#include "noise.h"
#include "painter.h"
#include "palette.h"
#include "scenery.h"

namespace assetgen {

Canvas drawButton(TextRenderer& text, const std::string& label, bool lit) {
    constexpr int kSupersample = 4;
    constexpr float s = kSupersample;
    Canvas big(kButtonWidth * kSupersample, kButtonHeight * kSupersample);
    Painter p(big);
    const Rgba edge = lit ? palette::kWarm : palette::kPanelEdge;
    const Rgba top = lit ? Rgba{92, 150, 222, 255} : Rgba{52, 84, 150, 255};
    const Rgba bottom = lit ? Rgba{40, 74, 150, 255} : Rgba{22, 34, 80, 255};
    // The plate fills the upper 64 rows and the rest stays see-through, so a button at the bottom of the
    // screen shows whole and stacked buttons 100 apart have a gap between them.
    const float x0 = 6 * s, y0 = kPlateTop * s, w = 188 * s, h = kPlateHeight * s;
    if (lit) p.roundedRect(x0 - 5 * s, y0 - 5 * s, w + 10 * s, h + 10 * s, 20 * s, flat({255, 190, 90, 150}));
    // Ink, edge and face are nested plates, each smaller than the last, so what stays visible of
    // the outer ones forms the borders.
    p.roundedRect(x0 - 1.5f * s, y0 - 1.5f * s, w + 3 * s, h + 3 * s, 15 * s, flat(palette::kInk));
    p.roundedRect(x0, y0, w, h, 14 * s, flat(edge));
    p.roundedRect(x0 + 3 * s, y0 + 3 * s, w - 6 * s, h - 6 * s, 11 * s, [&](float x, float y) {
        // Runs from 0 at the plate's top to 1 at its bottom.
        const float t = (y - y0) / h;
        Rgba c = mix(top, bottom, t);
        // Frost: faint diagonal sheen across the face.
        const float sheen = std::sin((x + y * 1.6f) / (18 * s));
        if (sheen > 0.9f) c = mix(c, palette::kIceLight, 0.12f);
        return c;
    });
    // A cap of snow lying along the top edge.
    const Rgba snow = lit ? Rgba{255, 248, 236, 255} : palette::kSnow;
    // All the ink goes down before any snow; in a single loop, the outline of one mound would cut
    // across its neighbour.
    for (int i = 0; i < 9; ++i) {
        const float cx = (20 + i * 20 + 6 * hash01(i, 0, 17)) * s;
        const float r = (6 + 4 * hash01(i, 1, 17)) * s;
        p.ellipse(cx, y0 + 1 * s, r * 1.4f, r * 0.6f, 0, flat(palette::kInk));
    }
    for (int i = 0; i < 9; ++i) {
        // The same hash arguments as above, so that each mound lands on its own outline.
        const float cx = (20 + i * 20 + 6 * hash01(i, 0, 17)) * s;
        const float r = (6 + 4 * hash01(i, 1, 17)) * s;
        p.ellipse(cx, y0 + 0.5f * s, r * 1.4f - 1.5f * s, r * 0.6f - 1.5f * s, 0, flat(snow));
    }
    Canvas button = big.reduced(kSupersample);
    // Reducing leaves half-transparent edge pixels, but the 24-bit picture can only store a pixel
    // as opaque or see-through.
    button.binarizeAlpha();
    drawSparkle(button, 178.5f, kPlateTop + kPlateHeight - 11.5f, lit ? 4.0f : 2.5f,
                lit ? palette::kWarm : palette::kIceLight);

    TextStyle style;
    style.face = Face::Serif;
    style.size = 28;
    style.colour = lit ? Rgba{255, 244, 214, 255} : palette::kTextLight;
    style.outline = palette::kInk;
    style.outlineWidth = 2;
    style.shadow = lit ? Rgba{140, 70, 20, 255} : Rgba{10, 14, 40, 255};
    style.shadowOffset = 3;
    const int textTop = kPlateTop + kPlateHeight / 2 - text.lineHeight(style) / 2;
    text.draw(button, label, style, kButtonWidth / 2, textTop, Align::Centre);
    return button;
}

}  // namespace assetgen
