// The program entry: the Windows GUI entry point, or main on Linux; both run the same start-up.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/ProgramEntry.h"

#ifdef _WIN32
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    // The C runtime has split the command line already.
    const std::vector<std::wstring> arguments(__wargv + 1, __wargv + __argc);
    return kivarroMain(instance, showCommand, arguments);
}
#else
#include <compat/utf8.h>

#include "platform/HangUpSignal.h"

int main(int argc, char** argv) {
    treatHangUpAsTerminate();
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(compat::fromUtf8(argv[i]));
    return kivarroMain(nullptr, SW_SHOWDEFAULT, arguments);
}
#endif
