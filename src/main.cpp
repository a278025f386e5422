// The program entry: the Windows GUI entry point, or main on Linux; both run the same start-up.
#include <windows.h>

#include "platform/KivarroStartUp.h"

#ifdef _WIN32
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    return runKivarro(instance, showCommand);
}
#else
int main() {
    return runKivarro(nullptr, SW_SHOWDEFAULT);
}
#endif
