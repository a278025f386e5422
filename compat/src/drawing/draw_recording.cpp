/*
 * Turns clears, picture draws and presents into plain records and passes them to two callbacks
 * held in one static recorder. A picture is described, pixels included, before the first draw that
 * names it; later draws carry just its id. The inline wrappers in the header test drawingRecorded
 * first, because the functions here call onDraw without checking that it is set.
 */
#include "drawing/draw_recording.h"

#include <utility>

namespace compat {
namespace detail {
namespace {

struct Recorder {
    std::function<void(const testing::RecordedPicture&)> onPicture;
    std::function<void(const testing::RecordedDraw&)> onDraw;
    // The last id given out. Ids start at 1, as a recordId of 0 marks a picture not described yet.
    std::uint32_t pictures = 0;
};

Recorder& recorder() {
    // Kept through resets, as testing.h says: a benchmark records across the runs it resets.
    static Recorder instance;
    return instance;
}

}  // namespace

void recordClearNow(std::uint32_t color) {
    testing::RecordedDraw call;
    call.kind = testing::RecordedDraw::Kind::Clear;
    call.color = color;
    recorder().onDraw(call);
}

void recordDrawNow(DevicePicture& picture, const SDL_Rect& source, SDL_FPoint at, std::uint32_t color,
                   bool blend) {
    Recorder& record = recorder();
    if (picture.recordId == 0) {
        picture.recordId = ++record.pictures;
        testing::RecordedPicture drawn;
        drawn.id = picture.recordId;
        drawn.file = picture.origin;
        drawn.colorKey = picture.originKey;
        drawn.width = picture.width();
        drawn.height = picture.height();
        // A picture without plain pixels is still described, with its size and an empty pixel
        // list.
        if (const SDL_Surface* pixels = picture.plain()) {
            for (int y = 0; y < pixels->h; ++y) {
                // The pitch counts bytes and may exceed the row's pixels, so rows are found by
                // byte offset and stored without padding.
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(pixels->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * pixels->pitch);
                drawn.pixels.insert(drawn.pixels.end(), row, row + pixels->w);
            }
        }
        if (record.onPicture) record.onPicture(drawn);
    }
    testing::RecordedDraw call;
    call.color = color;
    call.picture = picture.recordId;
    call.sourceX = source.x;
    call.sourceY = source.y;
    call.width = source.w;
    call.height = source.h;
    // Truncates toward zero as FramePainter::draw does, so 12.7 is recorded as 12, where it is
    // painted.
    call.x = static_cast<int>(at.x);
    call.y = static_cast<int>(at.y);
    call.blend = blend;
    record.onDraw(call);
}

void recordPresentNow() {
    testing::RecordedDraw call;
    call.kind = testing::RecordedDraw::Kind::Present;
    recorder().onDraw(call);
}

}  // namespace detail

namespace testing {

void recordDrawing(std::function<void(const RecordedPicture&)> onPicture,
                   std::function<void(const RecordedDraw&)> onDraw) {
    detail::recorder().onPicture = std::move(onPicture);
    detail::recorder().onDraw = std::move(onDraw);
    // Follows onDraw alone: an empty onDraw turns recording off even when onPicture is set.
    detail::drawingRecorded = static_cast<bool>(detail::recorder().onDraw);
}

}  // namespace testing
}  // namespace compat
