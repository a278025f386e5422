// A real modal SDL message box, transient for its owner.
#include <SDL.h>
#include <windows.h>

#include <string>

#include "backends/window/window_backend.h"
#include "wide_text.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

bool isYesNo(UINT style) {
    return (style & 0x0F) == MB_YESNO;
}

}  // namespace

int WindowBackend::messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    const std::string utf8Text = toUtf8(text);
    const std::string utf8Caption = toUtf8(caption);

    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if ((style & 0xF0) == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
    if ((style & 0xF0) == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;

    // SDL lays the buttons out in array order; Yes first, the default for Return, No for Escape.
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
    };
    SDL_MessageBoxData data{};
    data.flags = flags;
    data.window = sdlWindowFromHandle(owner);  // transient for its owner: kept above it
    data.title = utf8Caption.c_str();
    data.message = utf8Text.c_str();
    data.numbuttons = isYesNo(style) ? 2 : 1;
    data.buttons = isYesNo(style) ? yesNo : ok;

    // As Win32, a box that cannot be created shows nothing and answers 0; the game says on stderr
    // whatever it must say.
    int pressed = 0;
    if (!displayNamed() || SDL_ShowMessageBox(&data, &pressed) != 0) return 0;
    if (pressed < 0) return isYesNo(style) ? IDNO : IDOK;  // closed without a button
    return pressed;
}

}  // namespace compat::detail
