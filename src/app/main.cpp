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

#include <cstdio>

#include "core/WidePath.h"
#include "platform/HangUpSignal.h"

int main(int argc, char** argv) {
    treatHangUpAsTerminate();
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(compat::fromUtf8(argv[i]));
        // A file name of bytes that are no UTF-8 would name another file once converted.
        if (!wideFromPath(argv[i])) {
            std::fprintf(
                stderr, "Kivarro: argument %d is not UTF-8 text; the game takes UTF-8 file names only.\n", i);
            return 1;
        }
    }
    // exit, not a return: in the browser main's return is no end (its pauses gave the page its turns), and
    // only exit tells the page that the game has ended.
    std::exit(kivarroMain(nullptr, SW_SHOWDEFAULT, arguments));
}
#endif
