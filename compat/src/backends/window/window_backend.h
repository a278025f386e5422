// The window backend, what players use: SDL windows on the desktop, SDL's clock, keyboard, mouse and game
// controllers, SDL's message boxes, and an adapter with the first display's modes.
#pragma once

#include "backend.h"

namespace compat::detail {

class WindowBackend : public Backend {
public:
    DWORD millis() override;
    void sleep(DWORD millis) override;

    void pumpEvents() override;
    bool keyDown(int virtualKey) override;
    POINT pointer() override;
    bool controllerCounts(int) override { return true; }

    bool openWindow(Window& window, int x, int y, int width, int height) override;
    void showWindow(Window& window, int command, bool first) override;
    void hideWindow(Window& window) override;
    void placeWindow(Window& window, const RECT& client, UINT flags) override;
    void styleChanged(Window& window) override;
    RECT clientArea(const Window& window) override;
    RECT frameWidths(const Window& window) override;
    bool hasFocus(const Window& window) override;
    Window* focusedWindow() override;
    int displayOf(const Window& window) override;
    bool displayAreas(int display, RECT& bounds, RECT& usable) override;
    bool workArea(RECT& usable) override;

    int messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) override;

    void prepareCursor(IconObject& cursor) override;
    void showCursor(const IconObject* cursor, bool shown) override;

    std::vector<D3DDISPLAYMODE> openAdapter() override;
    void closeAdapter() override;
    bool refusesDevice() override { return false; }
    bool refusesFont() override { return false; }
    void fontFileFound(const FontRequest& request, const std::string& file) override;
    HRESULT deviceWindow(HWND focusWindow, const D3DPRESENT_PARAMETERS& parameters,
                         SDL_Window*& window) override;
    std::shared_ptr<RenderTarget> deviceTarget(SDL_Window* window, int width, int height) override;
    HRESULT deviceCondition() override { return D3D_OK; }
    bool refusesReset() override { return false; }
    void deviceWasReset(bool succeeded) override;
    bool callFails(testing::FailingCall) override { return false; }
    // Its devices draw into windows only (deviceTarget), and the renderer picks its own filtering.
    void framePresented(std::shared_ptr<const FramePixels>, int, int, const SDL_Rect*) override {}
    bool keepsPresentedFrame() override { return false; }
    void spriteDrawnWith(const testing::SamplerFilters&) override {}

    std::shared_ptr<AudioOutput> openAudio() override;
};

WindowBackend& windowBackend();

// Whether the environment names a display (or a video driver) for SDL to open windows on; called before
// SDL starts its video, it keeps SDL to X11 when only DISPLAY is set.
bool displayNamed();
// Starts SDL's video before the first window and keeps it running for the next window opened, which takes
// it over; false where it cannot start.
bool keepVideoForWindow();
// A window manager frames a newly shown window a moment after it is mapped: waits for that moment.
void awaitFrame(const Window& window);
// A motion over one of our windows, at its position in that window's client area.
void notePointerMotion(SDL_Window* window, int x, int y);
// A key went down (not a repeat): every virtual key it stands for was pressed since the last poll.
void noteKeyPressed(SDL_Scancode scancode);
// A mouse button went down over one of our windows.
void noteButtonPressed(Uint8 button);

}  // namespace compat::detail
