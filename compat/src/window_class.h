// Registered window classes.
#pragma once

#include <windows.h>

#include <string>

namespace compat::detail {

// CreateWindowExW copies the name, procedure and icons into the window's record, which keeps no
// pointer to the class.
struct WindowClass {
    std::wstring name;
    WNDPROC procedure = nullptr;
    UINT style = 0;
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    ATOM atom = 0;
};

const WindowClass* findWindowClass(LPCWSTR name);
}  // namespace compat::detail
