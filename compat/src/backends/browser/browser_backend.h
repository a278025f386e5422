// The browser backend: the window backend where the browser is a desktop too (SDL's clock, keys, sound,
// WebGL drawing), its own answers where the page differs. The canvas is the screen: the window's client
// area starts at its corner, the page scales it, and SDL maps the pointer through that scale. Boxes are the
// page's dialogs, a hidden tab or a page that covers the game has no focus, and there is no display to
// check nor a monitor to fit to.
#pragma once

#include "backends/window/window_backend.h"

namespace compat::detail {

class BrowserBackend final : public WindowBackend {
public:
    POINT pointer() override;

    bool openWindow(Window& window, int x, int y, int width, int height) override;
    void showWindow(Window& window, int command, bool first) override;
    RECT clientArea(const Window& window) override;
    bool hasFocus(const Window& window) override;
    Window* focusedWindow() override;
    bool displayAreas(int, RECT&, RECT&) override { return false; }
    bool workArea(RECT&) override { return false; }

    int messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) override;

    // The one preloaded font is always the answer: nothing to remember.
    void fontFileFound(const FontRequest&, const std::string&) override {}

    // The page preloads the game folder here.
    std::filesystem::path executable() override { return "/game/kivarro"; }
};

BrowserBackend& browserBackend();

}  // namespace compat::detail
