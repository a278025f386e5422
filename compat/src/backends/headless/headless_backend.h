// The headless machine: no display needed. A virtual clock that only Sleep and the test move, the keys,
// pointer and message-box answers a test or replay script gives, windows on a virtual screen, and a
// Direct3D adapter whose modes and faults the test injects; the frames go to memory (headless_display.h).
#pragma once

#include "backend.h"

namespace compat::detail {

class HeadlessBackend final : public Backend {
public:
    DWORD millis() override;
    void sleep(DWORD millis) override;

    void pumpEvents() override {}
    bool keyDown(int virtualKey) override;
    const std::array<bool, 256>* heldKeyTable() override;
    POINT pointer() override;
    bool controllerCounts(int deviceIndex) override;

    bool openWindow(Window& window, int x, int y, int width, int height) override;
    void showWindow(Window&, int, bool) override {}
    void hideWindow(Window&) override {}
    void placeWindow(Window& window, const RECT& client, UINT flags) override;
    void styleChanged(Window&) override {}
    RECT clientArea(const Window& window) override;
    RECT frameWidths(const Window&) override { return RECT{0, 0, 0, 0}; }
    bool hasFocus(const Window& window) override;
    Window* focusedWindow() override;
    int displayOf(const Window&) override { return 0; }
    bool displayAreas(int display, RECT& bounds, RECT& usable) override;
    bool workArea(RECT& usable) override;

    int messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) override;

    void prepareCursor(IconObject&) override {}
    void showCursor(const IconObject*, bool) override {}

    std::vector<D3DDISPLAYMODE> openAdapter() override;
    void closeAdapter() override {}
    bool refusesDevice() override;
    bool refusesFont() override;
    void fontFileFound(const FontRequest&, const std::string&) override {}
    HRESULT deviceWindow(HWND, const D3DPRESENT_PARAMETERS&, SDL_Window*& window) override;
    std::shared_ptr<RenderTarget> deviceTarget(SDL_Window*, int width, int height) override;
    HRESULT deviceCondition() override;
    bool refusesReset() override;
    void deviceWasReset(bool succeeded) override;
    bool callFails(testing::FailingCall call) override;
    void framePresented(std::shared_ptr<const FramePixels> pixels, int width, int height,
                        const SDL_Rect* destination) override;
    bool keepsPresentedFrame() override;
    void spriteDrawnWith(const testing::SamplerFilters& filters) override;

    std::shared_ptr<AudioOutput> openAudio() override;
};

HeadlessBackend& headlessBackend();

}  // namespace compat::detail
