#pragma once

#include <windows.h>

#include <string>

#include "core/GameOS.h"
#include "core/GameScreen.h"

class Game;

// The game's one window: created and shown at construction, its messages handed to windowProc one per
// frame, its destruction turned into the Exiting state.
class WindowsGameOS : public GameOS {
public:
    WindowsGameOS(Game& game, std::wstring caption, HINSTANCE instance, int showCommand);

    void requestShutdown() override;
    void pumpMessages() override;

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // F11 and Alt+Enter: a borderless window over the whole monitor, and back to the framed window where
    // it was.
    void toggleFullScreen();
    bool isFullScreen() const { return fullScreen; }

    // Null when the window could not be created.
    HWND windowHandle = nullptr;
    // As right after the window was first shown; not refreshed.
    WINDOWINFO windowInfo{};
    std::wstring caption;

    static constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;
    static constexpr LONG clientWidth = gameScreenWidth;
    static constexpr LONG clientHeight = gameScreenHeight;
    static constexpr int largeIconId = 107;
    static constexpr int smallIconId = 108;

private:
    // Where a window manager frames the window outside its client area, the frame is known only once it
    // is shown: a window that then sticks out of the monitor's usable area is placed again.
    void fitToScreen();

    bool fullScreen = false;
    RECT windowedClient{};  // where the framed window's client area was before full screen
};
