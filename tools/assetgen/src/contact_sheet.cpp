/*
 * Lays out labelled thumbnails in rows on a single sheet, with the optional level preview at the
 * top. The canvas needs its height at construction, so one pass measures and places the cells and
 * a second paints them. The two passes share the cell and position lists by index, so both lists
 * must keep the same order and length.
 */
#include "contact_sheet.h"

#include <algorithm>

namespace assetgen {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 14;

// How much a picture is enlarged or reduced on the sheet.
Canvas thumbnail(const Canvas& c) {
    // A 1024x768 picture becomes 256x192, a 32x32 one becomes 64x64, and sizes between are kept.
    // The reduction test looks at the width alone.
    if (c.width() >= 1000) return c.scaled(c.width() / 4, c.height() / 4);
    if (c.width() <= 64 && c.height() <= 64) return c.scaled(c.width() * 2, c.height() * 2);
    return c;
}

void drawChecked(Canvas& sheet, const Canvas& picture, int x, int y) {
    for (int j = 0; j < picture.height(); ++j)
        for (int i = 0; i < picture.width(); ++i) {
            const bool dark = ((i / 8) + (j / 8)) % 2;
            // The opaque checkerboard goes down first, so that the blend below has something to
            // show through half-clear pixels.
            sheet.set(x + i, y + j, dark ? Rgba{70, 70, 78, 255} : Rgba{104, 104, 112, 255});
            const Rgba c = picture.at(i, j);
            if (c.a) sheet.blend(x + i, y + j, c);
        }
}

struct Cell {
    std::string folder, name;
    Canvas picture;
};

}  // namespace

Canvas drawContactSheet(TextRenderer& text, const std::vector<Picture>& pictures,
                        const std::optional<Canvas>& levelPreview) {
    TextStyle label;
    label.face = Face::Mono;
    label.size = 10;
    label.colour = {220, 226, 240, 255};
    TextStyle dim = label;
    dim.colour = {140, 150, 175, 255};
    TextStyle heading;
    heading.face = Face::Sans;
    heading.size = 22;
    heading.colour = {255, 255, 255, 255};
    const int lineHeight = text.lineHeight(label);

    std::vector<Cell> cells;
    for (const Picture& p : pictures) {
        // With no slash, rfind gives npos and npos + 1 wraps to 0, so BlankCursor.cur gets an
        // empty folder and keeps its whole name.
        const size_t slash = p.path.rfind('/');
        cells.push_back({p.path.substr(0, slash + 1), p.path.substr(slash + 1), thumbnail(p.canvas)});
    }

    // First pass lays the cells out, the second draws them on a sheet of the height found.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> placed;
    int top = 50 + (levelPreview ? levelPreview->height() + 60 : 0);
    int x = kGap, y = top, rowHeight = 0;
    std::string group;
    for (const Cell& c : cells) {
        const int w = std::max({c.picture.width(), text.width(c.folder, dim), text.width(c.name, label)});
        const int h = c.picture.height() + 2 * lineHeight + 6;
        // A change of folder also ends a row; the x > kGap test keeps it from breaking a row that
        // has no cell yet.
        if (x + w > kSheetWidth - kGap || (c.folder != group && x > kGap)) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        group = c.folder;
        placed.push_back({x, y});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The loop adds a row's height to y only when the next row starts, so the last row is added
    // here.
    Canvas sheet(kSheetWidth, y + rowHeight + kGap, {34, 36, 48, 255});
    text.draw(sheet, "Kivarro: every generated picture", heading, kGap, 12, Align::Left);
    if (levelPreview) {
        text.draw(sheet, "The level's first screen, built from data/design", label, kGap, 40, Align::Left);
        sheet.draw(*levelPreview, kGap, 56);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        drawChecked(sheet, cells[i].picture, placed[i].x, placed[i].y);
        const int textY = placed[i].y + cells[i].picture.height() + 3;
        text.draw(sheet, cells[i].folder, dim, placed[i].x, textY, Align::Left);
        text.draw(sheet, cells[i].name, label, placed[i].x, textY + lineHeight, Align::Left);
    }
    return sheet;
}

}  // namespace assetgen
