/*
 * Runs the whole generation: pictures first, then sounds, cursor and icons, and last a contact
 * sheet built from canvases already in memory. Without a text renderer it returns before anything
 * is written. After that a failed write does not stop the run; it is remembered in one flag that
 * becomes the result.
 */
#include "generator.h"

#include <cstdio>
#include <string>

#include "bmp_writer.h"
#include "catalogue.h"
#include "contact_sheet.h"
#include "cursors.h"
#include "icon_writer.h"
#include "icons.h"
#include "level_preview.h"
#include "png_writer.h"
#include "sounds.h"
#include "synth.h"
#include "text.h"
#include "wav_writer.h"

namespace assetgen {
namespace {

// The sizes of an icon side by side, for the contact sheet.
Canvas iconStrip(const std::vector<Canvas>& images) {
    // The width is exact for three images and two gaps, 108 pixels: in the order 16, 32, 48 the
    // images start at x 0, 22 and 60.
    Canvas strip(16 + 32 + 48 + 2 * 6, 48);
    int x = 0;
    for (const Canvas& image : images) {
        // Aligned at the bottom, so a 16-pixel image starts at y 32.
        strip.draw(image, x, 48 - image.height());
        x += image.width() + 6;
    }
    return strip;
}

}  // namespace

bool generateAssets(const GeneratorOptions& options) {
    std::unique_ptr<TextRenderer> text = TextRenderer::create();
    if (!text) return false;

    std::vector<Picture> pictures = drawAllPictures(*text);
    bool ok = true;
    // writeFile stands left of && so that it still runs after an earlier failure; the other way
    // round, one failure would skip the remaining files.
    for (const Picture& p : pictures) ok = writeFile(options.gameDir / p.path, encodeBmp(p.canvas)) && ok;

    for (const Sound& s : makeAllSounds())
        ok = writeFile(options.gameDir / s.path, encodeWav(s.samples, kSampleRate)) && ok;

    const Canvas blank = drawBlankCursorImage();
    ok = writeFile(options.gameDir / "BlankCursor.cur", encodeCursor(blank, 0, 0)) && ok;
    const std::vector<Canvas> large = drawIconImages(false);
    const std::vector<Canvas> small = drawIconImages(true);
    ok = writeFile(options.generatedDir / "icons" / "icon107.ico", encodeIcon(large)) && ok;
    ok = writeFile(options.generatedDir / "icons" / "icon108.ico", encodeIcon(small)) && ok;
    for (int size : kDesktopIconSizes) {
        const std::string name = "kivarro-" + std::to_string(size) + ".png";
        ok = writeFile(options.generatedDir / "icons" / name, encodePng(drawDesktopIcon(size))) && ok;
    }

    std::vector<Picture> sheetItems = pictures;
    sheetItems.push_back({"BlankCursor.cur", blank});
    sheetItems.push_back({"generated/icons/icon107.ico", iconStrip(large)});
    sheetItems.push_back({"generated/icons/icon108.ico", iconStrip(small)});
    const Canvas sheet = drawContactSheet(*text, sheetItems, drawLevelPreview(options.designDir, pictures));
    ok = writeFile(options.generatedDir / "contact_sheet.bmp", encodeBmp(sheet)) && ok;
    return ok;
}

}  // namespace assetgen
