// MessageBoxW: the backend shows the box (or answers it from a test's script) and gives the answer.
#include <windows.h>

#include "backend.h"

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
    return compat::detail::backend().messageBox(hWnd, lpText, lpCaption, uType);
}
