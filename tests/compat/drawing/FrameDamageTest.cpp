// Where two frames differ, found from their calls: a table of frame pairs and the damage each must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/frame_damage.h"

namespace {

using compat::detail::DrawCall;
using compat::detail::FrameDamage;

// Builds frames as lists of draw calls and checks which parts of the frame are reported as changed
// between two of them. The table pairs a list before with a list after, mostly the same base frame
// with one edit, and names the damage expected. One loop passes each pair to `damageBetween` and
// compares both the whole-frame flag and the rectangles, whose order does not matter. No pixels
// are painted: the calls alone are the input.
constexpr int width = 1024, height = 768;

DrawCall clearTo(std::uint32_t color) {
    DrawCall call;
    call.kind = DrawCall::Kind::Clear;
    call.color = color;
    call.visible = SDL_Rect{0, 0, width, height};
    return call;
}

// A picture `serial` of w x h at x, y, clipped to the frame as the target clips it.
DrawCall picture(std::uint64_t serial, int x, int y, int w, int h, std::uint32_t color = 0xFFFFFFFFu) {
    DrawCall call;
    call.kind = DrawCall::Kind::Picture;
    call.pictureSerial = serial;
    call.source = SDL_Rect{0, 0, w, h};
    call.target = SDL_Rect{x, y, w, h};
    const SDL_Rect frame{0, 0, width, height};
    // Without an overlap the visible part is set to an empty rectangle here, so it does not depend
    // on what the failed intersection leaves behind. A 50 x 50 picture at x = 2000 ends up with a
    // visible part of 0 x 0, while its target keeps the real position.
    if (!SDL_IntersectRect(&call.target, &frame, &call.visible)) call.visible = SDL_Rect{0, 0, 0, 0};
    call.color = color;
    call.blend = true;
    return call;
}

// The cases edit this frame by index: 0 is the clear, 1 the background, 2 and 3 the stacked middle
// pictures, 4 the small one at the bottom. Reordering the calls changes what those edits mean.
std::vector<DrawCall> menu() {
    return {clearTo(0xFF000000u), picture(1, 0, 0, width, height), picture(2, 300, 290, 424, 60),
            picture(3, 300, 360, 424, 60), picture(4, 10, 740, 200, 20)};
}

struct Case {
    std::string name;
    std::vector<DrawCall> before;
    std::vector<DrawCall> after;
    bool whole;
    std::vector<SDL_Rect> areas;
};

std::vector<Case> cases() {
    std::vector<Case> table;
    table.push_back({"the same frame again", menu(), menu(), false, {}});
    {
        auto after = menu();
        after[4] = picture(4, 600, 740, 200, 20);
        table.push_back({"a picture moved far: its old and its new place",
                         menu(),
                         after,
                         false,
                         {{10, 740, 200, 20}, {600, 740, 200, 20}}});
    }
    {
        auto after = menu();
        // Old and new place overlap, so one rectangle spans both: x from 10 to 214 and y from 738
        // to 760, which is 204 x 22.
        after[4] = picture(4, 14, 738, 200, 20);
        table.push_back({"a picture moved a little: one rectangle over both",
                         menu(),
                         after,
                         false,
                         {{10, 738, 204, 22}}});
    }
    {
        auto after = menu();
        after[2].color = 0x80FFFFFFu;
        table.push_back({"a picture faded", menu(), after, false, {{300, 290, 424, 60}}});
    }
    {
        auto after = menu();
        after[3].pictureSerial = 9;
        table.push_back({"another picture in the same place", menu(), after, false, {{300, 360, 424, 60}}});
    }
    {
        auto after = menu();
        after[3].source = SDL_Rect{0, 60, 424, 60};
        table.push_back({"another part of the same picture", menu(), after, false, {{300, 360, 424, 60}}});
    }
    {
        auto after = menu();
        // Goes in between pictures 2 and 3, so the calls behind it move up one index. They must
        // still be matched with their old selves, or their places would be reported too.
        after.insert(after.begin() + 3, picture(7, 290, 285, 444, 70, 0x60FFFFFFu));
        table.push_back(
            {"a highlight put in between: only its place", menu(), after, false, {{290, 285, 444, 70}}});
        table.push_back({"the highlight taken out again", after, menu(), false, {{290, 285, 444, 70}}});
    }
    {
        // Drawn twice, a translucent picture is darker than once: the second call is a change like any other.
        auto twice = menu();
        twice.insert(twice.begin() + 3, picture(7, 290, 285, 444, 70, 0x60FFFFFFu));
        // Copied between the two inserts, so `once` holds one highlight and `twice` two identical
        // ones side by side.
        auto once = twice;
        twice.insert(twice.begin() + 3, picture(7, 290, 285, 444, 70, 0x60FFFFFFu));
        table.push_back(
            {"a translucent picture drawn a second time", once, twice, false, {{290, 285, 444, 70}}});
        table.push_back({"and back to once", twice, once, false, {{290, 285, 444, 70}}});
        auto overClear =
            std::vector<DrawCall>{clearTo(0xFF000000u), picture(7, 290, 285, 444, 70, 0x60FFFFFFu)};
        auto twiceOverClear = overClear;
        twiceOverClear.push_back(overClear.back());
        table.push_back(
            {"twice over the clear alone", overClear, twiceOverClear, false, {{290, 285, 444, 70}}});
        table.push_back(
            {"and back to once over the clear", twiceOverClear, overClear, false, {{290, 285, 444, 70}}});
    }
    {
        auto after = menu();
        after.pop_back();
        table.push_back({"the last picture left out", menu(), after, false, {{10, 740, 200, 20}}});
    }
    {
        auto after = menu();
        after[0] = clearTo(0xFF102030u);
        table.push_back({"another clear colour: all of it", menu(), after, true, {{0, 0, width, height}}});
    }
    {
        auto before = menu(), after = menu();
        // Each picture moves down 20 rows and is 8 high, so old and new places stay apart: 40
        // rectangles of 64 pixels each. That is a tiny part of the frame, yet the number of pieces
        // makes the expected answer the whole of it.
        for (int i = 0; i < 20; ++i) {
            before.push_back(picture(100 + static_cast<std::uint64_t>(i), i * 50, 100, 8, 8));
            after.push_back(picture(100 + static_cast<std::uint64_t>(i), i * 50, 120, 8, 8));
        }
        table.push_back({"many small changes: all of it", before, after, true, {{0, 0, width, height}}});
    }
    {
        auto before = menu(), after = menu();
        before[1] = picture(1, 0, 0, width, height);
        // Clipped, this shows only columns 0 to 1020, but the old place covered all 1024, so the
        // two together are the full frame.
        after[1] = picture(1, -4, 0, width, height);
        table.push_back({"the background scrolled: all of it", before, after, true, {{0, 0, width, height}}});
    }
    {
        auto before = menu(), after = menu();
        // Both targets lie right of the 1024 columns, so the calls differ but neither has a
        // visible pixel to report.
        before.push_back(picture(5, 2000, 100, 50, 50));
        after.push_back(picture(5, 2100, 100, 50, 50));
        table.push_back({"a picture moved outside the frame: nothing", before, after, false, {}});
    }
    table.push_back({"the first frame after none: all it draws", {}, menu(), true, {{0, 0, width, height}}});
    return table;
}

// Takes copies because it sorts them. The comparison is given both ends of both lists, so a
// missing, extra or repeated rectangle makes it false.
bool sameAreas(std::vector<SDL_Rect> a, std::vector<SDL_Rect> b) {
    const auto order = [](const SDL_Rect& l, const SDL_Rect& r) {
        return std::tie(l.x, l.y, l.w, l.h) < std::tie(r.x, r.y, r.w, r.h);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SDL_Rect& l, const SDL_Rect& r) {
        return SDL_RectEquals(&l, &r) == SDL_TRUE;
    });
}

// Gives, for example, "{10,740 200x20} " for one rectangle. The trailing space is why the failure
// message continues with "instead of" directly; an empty list gives no text.
std::string shown(const std::vector<SDL_Rect>& areas) {
    std::string text;
    // Appended piece by piece: GCC 12 at -O3 warns of an overlapping copy in "{" + std::to_string(...) (a
    // false alarm).
    for (const SDL_Rect& area : areas) {
        const char* separators[] = {"{", ",", " ", "x"};
        const int values[] = {area.x, area.y, area.w, area.h};
        for (int i = 0; i < 4; ++i) {
            text += separators[i];
            text += std::to_string(values[i]);
        }
        text += "} ";
    }
    return text;
}

TEST(FrameDamage, IsThePlacesOfTheCallsThatDiffer) {
    for (const Case& c : cases()) {
        const FrameDamage damage = compat::detail::damageBetween(c.before, c.after, width, height);
        // Expectations rather than assertions, so one failing pair does not hide the results of
        // the pairs after it.
        EXPECT_EQ(damage.whole, c.whole) << c.name;
        EXPECT_TRUE(sameAreas(damage.areas, c.areas))
            << c.name << ": " << shown(damage.areas) << "instead of " << shown(c.areas);
    }
}

}  // namespace
