// GetModuleFileNameW: the running executable, as the backend names it.
#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "backend.h"
#include "wide_text.h"

DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
    if (hModule || !lpFilename || nSize == 0) return 0;
    const std::filesystem::path executable = compat::detail::backend().executable();
    if (executable.empty()) return 0;
    const std::wstring path = compat::detail::fromUtf8(executable.c_str());
    // One place is kept for the terminator. A 10-character path fits nSize 11 and returns 10; with
    // nSize 10, 9 characters are copied and nSize itself is returned, which tells the caller of
    // the cut.
    const std::size_t copied = std::min<std::size_t>(path.size(), nSize - 1);
    std::copy_n(path.begin(), copied, lpFilename);
    lpFilename[copied] = L'\0';
    return path.size() < nSize ? static_cast<DWORD>(path.size()) : nSize;
}
