// GetStockObject: handles that stand for the stock objects; the window's background is black anyway, as the
// device clears what the picture does not cover.
#include <wingdi.h>

HGDIOBJ WINAPI GetStockObject(int i) {
    // Kept through resets: never written, only its address is the handle.
    static int blackBrush;
    return i == BLACK_BRUSH ? &blackBrush : nullptr;
}
