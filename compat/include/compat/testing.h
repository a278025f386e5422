// How a test or the replay tool drives the platform layer: the host mode, and in headless mode the
// scripted answers and injected conditions that stand in for a player and a machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace compat {

enum class HostMode { Window, Headless };

// Chosen by the process that starts the game, before start-up; window mode is the default. The mode picks
// the backend under every shim, once; nothing else asks which mode it is.
void setHostMode(HostMode mode);

namespace testing {

// Back to a fresh headless machine: no scripted answers, no recorded boxes, default conditions.
void resetAll();

// --- Message boxes ---------------------------------------------------------------------------------
struct ShownMessageBox {
    std::wstring caption;
    std::wstring text;
    unsigned style = 0;
    int answer = 0;                  // IDYES, IDNO or IDOK
    bool ownedByGameWindow = false;  // its owner is the newest window, which it stays above
};

// Answers for the next boxes, in order (IDYES, IDNO, IDOK).
void scriptMessageBoxAnswer(int answer);
std::size_t pendingMessageBoxAnswers();
// Drops the answers no box has used yet.
void discardMessageBoxAnswers();
// Every box shown since the last reset, with the answer it got.
const std::vector<ShownMessageBox>& shownMessageBoxes();
// Called when a box comes with no answer scripted; the default prints the box and aborts the process, so a
// test never waits for a player who is not there. The box then answers what the handler returns.
void setUnscriptedMessageBoxHandler(std::function<int(const ShownMessageBox&)> handler);

// --- Window and input ---------------------------------------------------------------------------------
// Keys and mouse buttons by virtual-key code (1 left button, 2 right, 4 middle), held until released.
void setKeyDown(int virtualKey, bool down);
// The pointer in screen coordinates; the headless window's client area starts where it was created
// (0, 0 for the game's window) and is as large as asked, so screen and game pixels agree.
void setPointer(int x, int y);
// Whether the newest window has the keyboard focus; a new window has it.
void setWindowFocus(bool focused);
// Moves or resizes the newest window's client area, as a player dragging its frame would.
void setClientArea(int left, int top, int width, int height);
// The headless screen's size, which is also its usable area: 1024 x 768 unless set.
void setScreen(int width, int height);
// A key the window procedure acts on (F11, Alt+Enter) pressed over the newest window: its WM_KEYDOWN, or
// WM_SYSKEYDOWN with Alt, goes through the queue.
void pressWindowKey(int virtualKey, bool alt);
// The player closes the newest window: it receives WM_CLOSE through the queue.
void closeWindow();
// While set, CreateWindowExW fails, as it does when no display can be opened.
void failWindowCreation(bool fail);
// Messages waiting in the thread's queue, the quit message included.
std::size_t queuedMessages();
// The pointer's show count (ShowCursor) and whether the cursor set is one loaded from a file.
int cursorShowCount();
bool cursorFromFileIsSet();

struct WindowFacts {
    std::wstring className;
    std::wstring title;
    unsigned long style = 0;
    bool visible = false;
    bool hasLargeIcon = false;
    bool hasSmallIcon = false;
};
// The newest window that still exists, if any.
std::optional<WindowFacts> gameWindowFacts();

// --- Game controllers ---
// Virtual pads 0 to 7, SDL virtual joysticks that XInputGetState reads as it reads a real controller. A pad
// connected takes the first free controller index; false when SDL cannot make one.
bool connectPad(int pad);
void disconnectPad(int pad);
// A button by its XInput bit (XINPUT_GAMEPAD_A ...), held until released.
void setPadButton(int pad, unsigned xinputButton, bool down);
// The left stick as XInput reads it, -32768 .. 32767 each, y growing upwards.
void setPadStick(int pad, int x, int y);

// --- Time ---------------------------------------------------------------------------------------------
// The virtual millisecond clock that timeGetTime reads; Sleep moves it on at once. 0 after a reset.
void setClock(std::uint32_t millis);
void advanceClock(std::uint32_t millis);
std::uint32_t clockMillis();
// The period last started with timeBeginPeriod, 0 when none.
unsigned timerPeriod();

// --- Direct3D ---------------------------------------------------------------------------------------
struct DisplayMode {
    unsigned width = 0;
    unsigned height = 0;
    unsigned refreshRate = 0;
    int format = 0;  // a D3DFORMAT number, 22 for X8R8G8B8
};
// The adapter's display modes, in the order the adapter lists them; by default one 1024 x 768 mode at 60 Hz
// in format 22. Read when the Direct3D object is created.
void injectDisplayModes(std::vector<DisplayMode> modes);

enum class DeviceState { Ok, Lost, NotReset };
// What TestCooperativeLevel answers from now on. A successful Reset or a new device brings it back to Ok.
void injectDeviceState(DeviceState state);
// Resets are refused from now on (they are refused anyway while default-pool textures exist).
void refuseResets(bool refuse);
// Device creation, or font creation, fails from now on.
void failDeviceCreation(bool fail);
void failFontCreation(bool fail);
// Calls of the drawing path that fail from now on, doing nothing, as a broken driver's would. DrawText then
// answers -1.
enum class FailingCall {
    Clear,
    BeginScene,
    EndScene,
    Present,
    SpriteCreation,
    SpriteDraw,
    SpriteEnd,
    DrawText
};
void failCall(FailingCall call, bool fail);

// Whether the presented frame stays as it was while the next one is drawn, as on a screen (the default).
// Off, the device draws on in its one frame buffer: the frame read between two passes is the same, and
// the second buffer is never made. The replay reads frames only between passes.
void keepPresentedFrameWhileDrawing(bool keep);

// A copy of the last presented frame, 32-bit ARGB row by row; empty before the first Present.
std::vector<std::uint32_t> presentedFramePixels();
int presentedFrameWidth();
int presentedFrameHeight();
// 0 outside the frame.
std::uint32_t presentedPixel(int x, int y);
// Where the last Present put the frame in the client area; none when it filled all of it.
struct PresentedArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
std::optional<PresentedArea> presentedDestination();
// Number of successful Presents since the last reset.
std::uint32_t presentedFrameCount();
// Writes the last presented frame as a 32-bit BMP; false when there is none or the file cannot be written.
bool savePresentedFrameBmp(const std::string& path);
struct SamplerFilters {
    unsigned min = 0;  // D3DTEXF_* numbers: 0 none, 1 point, 2 linear
    unsigned mag = 0;
    unsigned mip = 0;
};
// The filters of sampler 0 when the sprite batch last drew a picture; all 0 before the first draw.
SamplerFilters filtersAtLastDraw();

// What a device draws, so that a benchmark can draw the same frames with SDL alone.
struct RecordedPicture {
    std::uint32_t id = 0;        // from 1, in the order pictures are first drawn
    std::wstring file;           // the picture file it was loaded from; empty for a line of text
    std::uint32_t colorKey = 0;  // the colour key applied to the file's pixels, 0 for none
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB as drawn, the colour key applied
};
struct RecordedDraw {
    enum class Kind { Clear, Draw, Present };
    Kind kind = Kind::Draw;
    std::uint32_t color = 0;                              // the clear's colour or the draw's modulation
    std::uint32_t picture = 0;                            // the picture drawn
    int sourceX = 0, sourceY = 0, width = 0, height = 0;  // its part drawn
    int x = 0, y = 0;                                     // at this back-buffer position
    bool blend = true;
};
// Every picture first drawn and every whole-frame clear, draw and present from now on; empty functions end
// the recording. Kept through resetAll.
void recordDrawing(std::function<void(const RecordedPicture&)> onPicture,
                   std::function<void(const RecordedDraw&)> onDraw);
// --- end of Direct3D ---

// --- Sound ---------------------------------------------------------------------------------------------
// While set, DirectSoundCreate8 fails with DSERR_NODRIVER, as on a machine without an audio device.
void failSoundCreation(bool fail);
// While set, the audio device is gone, as when a headset is unplugged during play: every Play of a sound
// buffer fails with DSERR_NODRIVER.
void removeAudioDevice(bool removed);
// Keeps everything the headless mixer mixes from now on; off by default, so that a long run stays flat in
// memory. The headless mixer mixes exactly the samples of the virtual time that has gone by.
void captureSound(bool capture);
// The samples mixed since the capture began, up to the virtual clock's present: mono, 16 bits, at
// soundSampleRate(). Kept after the game's DirectSound is released, until the next reset.
const std::vector<std::int16_t>& capturedSound();
unsigned soundSampleRate();

}  // namespace testing
}  // namespace compat
