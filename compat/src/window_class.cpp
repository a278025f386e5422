/*
 * Keeps the window classes registered through RegisterClassExW in one list, which findWindowClass
 * searches by name and the reset empties.
 */
#include "window_class.h"

#include <vector>

#include "state_reset.h"

namespace compat::detail {
namespace {
Resettable<std::vector<WindowClass>> classes;
constexpr ATOM firstAtom = 0xC000;  // where Windows numbers registered classes from
}  // namespace

// The pointer lasts until the next registration, which may move the list's elements, or until the
// reset.
const WindowClass* findWindowClass(LPCWSTR name) {
    if (!name) return nullptr;
    for (const WindowClass& windowClass : *classes) {
        if (windowClass.name == name) return &windowClass;
    }
    return nullptr;
}

}  // namespace compat::detail

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpwcx) {
    using namespace compat::detail;
    if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXW) || !lpwcx->lpfnWndProc || !lpwcx->lpszClassName)
        return 0;
    if (findWindowClass(lpwcx->lpszClassName)) return 0;  // already registered
    WindowClass windowClass;
    windowClass.name = lpwcx->lpszClassName;
    windowClass.procedure = lpwcx->lpfnWndProc;
    windowClass.style = lpwcx->style;
    windowClass.largeIcon = lpwcx->hIcon;
    windowClass.smallIcon = lpwcx->hIconSm;
    // Classes are only added until the reset, so the atoms stay distinct: 0xC000, then 0xC001.
    windowClass.atom = static_cast<ATOM>(firstAtom + classes->size());
    classes->push_back(windowClass);
    return windowClass.atom;
}
