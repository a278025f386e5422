// The seam under compat's shims. The shims keep the Win32 and Direct3D rules (handles, the message queue, COM
// objects, a device's states); a backend answers what only the machine under them knows: the time, the keys
// held, where a window is, what a player answers a message box. One backend serves the process, chosen once
// before start-up (setHostMode): the window backend (SDL windows, a player) unless the process asks for the
// headless one (a virtual clock, scripted input, injected faults). A new platform is one more implementation
// of this class and one line in backend.cpp.
#pragma once

#include <SDL.h>
#include <compat/testing.h>
#include <d3d9.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawing/frame_pixels.h"

namespace compat::detail {

struct Window;
struct IconObject;
class AudioOutput;
class RenderTarget;
struct FontRequest;

class Backend {
public:
    virtual ~Backend() = default;

    // --- Time: timeGetTime and Sleep ---
    virtual DWORD millis() = 0;
    virtual void sleep(DWORD millis) = 0;

    // --- Input ---
    // PeekMessageW, before it looks at the queue: whatever the machine has waiting becomes queued messages.
    virtual void pumpEvents() = 0;
    // GetAsyncKeyState: whether a key or mouse button (by virtual-key code) is held now.
    virtual bool keyDown(int virtualKey) = 0;
    // The same as a table of every key, for a backend that keeps one and changes it only when told: read
    // without a call per key. Null when keyDown must be asked each time.
    virtual const std::array<bool, 256>* heldKeyTable() { return nullptr; }
    // GetCursorPos: the pointer in screen coordinates.
    virtual POINT pointer() = 0;
    // XInputGetState: whether SDL's game controller at this device index is one the game may read.
    virtual bool controllerCounts(int deviceIndex) = 0;

    // --- Windows: the record keeps the Win32 side, the backend its place on the machine ---
    // CreateWindowExW, before WM_CREATE: the window's client area at (x, y) of the size asked for; false when
    // the machine cannot give it one.
    virtual bool openWindow(Window& window, int x, int y, int width, int height) = 0;
    // ShowWindow with any command but SW_HIDE; `first` when the window was hidden until now.
    virtual void showWindow(Window& window, int command, bool first) = 0;
    // SW_HIDE, and a window destroyed.
    virtual void hideWindow(Window& window) = 0;
    // SetWindowPos: the new client area in screen coordinates, SWP_* flags as given.
    virtual void placeWindow(Window& window, const RECT& client, UINT flags) = 0;
    // SetWindowLongPtrW: the window's style changed; the frame follows it.
    virtual void styleChanged(Window& window) = 0;
    // The client area in screen coordinates, and the frame's width on each side.
    virtual RECT clientArea(const Window& window) = 0;
    virtual RECT frameWidths(const Window& window) = 0;
    virtual bool hasFocus(const Window& window) = 0;
    // GetForegroundWindow: the window of ours with the keyboard focus, or null.
    virtual Window* focusedWindow() = 0;
    // MonitorFromWindow, GetMonitorInfoW: the window's display, a display's bounds and usable area.
    virtual int displayOf(const Window& window) = 0;
    virtual bool displayAreas(int display, RECT& bounds, RECT& usable) = 0;
    // SystemParametersInfoW(SPI_GETWORKAREA): the first display's usable area, asked before any window.
    virtual bool workArea(RECT& usable) = 0;

    // --- MessageBoxW: the answer, IDYES, IDNO or IDOK; 0 when no box could be shown ---
    virtual int messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) = 0;

    // --- Cursor ---
    // LoadCursorFromFileW: readies a cursor just read for the machine to show.
    virtual void prepareCursor(IconObject& cursor) = 0;
    // SetCursor, ShowCursor: the cursor set (null for none) and whether the show count lets it show.
    virtual void showCursor(const IconObject* cursor, bool shown) = 0;

    // --- Direct3D ---
    // Direct3DCreate9 and the object's release: the default adapter's display modes.
    virtual std::vector<D3DDISPLAYMODE> openAdapter() = 0;
    virtual void closeAdapter() = 0;
    // CreateDevice, D3DXCreateFontW: whether the machine refuses to make one.
    virtual bool refusesDevice() = 0;
    virtual bool refusesFont() = 0;
    // D3DXCreateFontW had to ask fontconfig for the font's file: the player's machine remembers it for the
    // next start (rememberFontFile); tests and the replay leave the user's cache folder alone.
    virtual void fontFileFound(const FontRequest& request, const std::string& file) = 0;
    // The window a device for these parameters draws into; null with D3D_OK draws into memory.
    virtual HRESULT deviceWindow(HWND focusWindow, const D3DPRESENT_PARAMETERS& parameters,
                                 SDL_Window*& window) = 0;
    // Where a device draws: into the window deviceWindow gave, or into memory for null.
    virtual std::shared_ptr<RenderTarget> deviceTarget(SDL_Window* window, int width, int height) = 0;
    // What TestCooperativeLevel answers before the device's own state: D3D_OK, or a loss the machine caused.
    virtual HRESULT deviceCondition() = 0;
    // Reset: whether the machine refuses it; then what came of it (a device made counts as a reset).
    virtual bool refusesReset() = 0;
    virtual void deviceWasReset(bool succeeded) = 0;
    // A drawing call the machine makes fail.
    virtual bool callFails(testing::FailingCall call) = 0;
    // Present of a device drawing into memory: the frame, shared with the target that drew it and not
    // copied, and Present's destination in the client area (null: all of it).
    virtual void framePresented(std::shared_ptr<const FramePixels> pixels, int width, int height,
                                const SDL_Rect* destination) = 0;
    // Whether a frame presented into memory must stay as it is while the next one is drawn.
    virtual bool keepsPresentedFrame() = 0;
    // ID3DXSprite::Draw: the first stage's sampler filters a picture is drawn with.
    virtual void spriteDrawnWith(const testing::SamplerFilters& filters) = 0;

    // --- Sound: DirectSoundCreate8's output for the mixer; null, SDL_GetError saying why, when none opens
    // ---
    virtual std::shared_ptr<AudioOutput> openAudio() = 0;

    // --- GetModuleFileNameW: the running executable; empty when the machine cannot say. A Linux process
    // asks its kernel (executable_path.cpp) ---
    virtual std::filesystem::path executable();
};

// The backend chosen for this process; the window backend until setHostMode chose another.
Backend& backend();

}  // namespace compat::detail
