// GetModuleFileNameW: the running executable, as the kernel names it.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "wide_text.h"

DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
    if (hModule || !lpFilename || nSize == 0) return 0;
    std::error_code error;
#ifdef __EMSCRIPTEN__
    // The page preloads the game folder here.
    const std::filesystem::path executable = "/game/kivarro";
#else
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
#endif
    if (error) return 0;
    const std::wstring path = compat::detail::fromUtf8(executable.c_str());
    const std::size_t copied = std::min<std::size_t>(path.size(), nSize - 1);
    std::copy_n(path.begin(), copied, lpFilename);
    lpFilename[copied] = L'\0';
    return path.size() < nSize ? static_cast<DWORD>(path.size()) : nSize;
}
