// The module call the game makes: where its own executable is.
#pragma once

#include "windows.h"

// With no module, the path of the running executable. Returns its length; nSize when it was cut to fit,
// the buffer then ending in a terminating zero.
DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
