// GetCursorPos: where the backend has the pointer, in screen coordinates.
#include <windows.h>

#include "backend.h"

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) return FALSE;
    *lpPoint = compat::detail::backend().pointer();
    return TRUE;
}
