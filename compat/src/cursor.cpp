// The mouse pointer over our windows: cursors read from .cur files, the cursor set, and the show count.
#include <compat/testing.h>
#include <windows.h>

#include "backend.h"
#include "file_bytes.h"
#include "icon_handle.h"
#include "state_reset.h"
#include "wide_text.h"

namespace compat {
namespace {

// The largest image of a cursor file is 256 x 256 pixels, about 270 KB; this holds dozens of them.
constexpr std::size_t largestCursorFile = 16 * 1024 * 1024;

detail::Resettable<HCURSOR> currentCursor{nullptr};
detail::Resettable<int> showCount{0};  // the pointer shows while the count is 0 or more and a cursor is set

void showOnMachine() {
    const detail::IconObject* icon = detail::iconFromHandle(*currentCursor);
    detail::backend().showCursor(icon, icon && *showCount >= 0);
}

}  // namespace

namespace testing {
int cursorShowCount() {
    return *showCount;
}
bool cursorFromFileIsSet() {
    return detail::iconFromHandle(*currentCursor) != nullptr;
}
}  // namespace testing
}  // namespace compat

HCURSOR WINAPI LoadCursorFromFileW(LPCWSTR lpFileName) {
    using namespace compat;
    if (!lpFileName) return nullptr;
    const auto bytes = detail::readRegularFile(detail::toUtf8(lpFileName), largestCursorFile);
    if (!bytes) return nullptr;
    auto image = detail::readIconFile(bytes->data(), bytes->size(), 32, 32);
    if (!image) return nullptr;

    HCURSOR cursor = detail::addIcon(std::move(*image));
    detail::backend().prepareCursor(*detail::iconFromHandle(cursor));
    return cursor;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    using namespace compat;
    HCURSOR previous = *currentCursor;
    *currentCursor = hCursor;
    showOnMachine();
    return previous;
}

int WINAPI ShowCursor(BOOL bShow) {
    using namespace compat;
    *showCount += bShow ? 1 : -1;
    showOnMachine();
    return *showCount;
}
