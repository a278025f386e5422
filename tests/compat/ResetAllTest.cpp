// Whatever one test leaves dirty in compat's machine, resetAll gives the next test fresh. Each case checks
// the fresh state, dirties it through the calls a test or the game makes, sees that the check notices, and
// sees it fresh again after the reset that starts the next test.
#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <dsound.h>
#include <gtest/gtest.h>
#include <mmsystem.h>
#include <windows.h>
#include <xinput.h>

#include <functional>
#include <string>

namespace {

using namespace compat::testing;

constexpr const wchar_t* windowClassName = L"ResetAllTestClass";

bool registerWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = windowClassName;
    return RegisterClassExW(&windowClass) != 0;
}

// The window is never destroyed here; it stays open until resetAll. Null means creation was
// refused.
HWND createWindow() {
    registerWindowClass();  // refused, and harmless, when the class is still there
    return CreateWindowExW(0, windowClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr, nullptr,
                           nullptr, nullptr);
}

// A headless device made before the dirt and kept through the reset, as the game keeps its own.
struct Machine {
    // Both pointers are owned here and released by the fixture's TearDown.
    IDirect3D9* d3d = nullptr;
    IDirect3DDevice9* device = nullptr;
    D3DPRESENT_PARAMETERS parameters{};

    // CreateDevice may fill in fields of the structure it gets, so it works on a copy and
    // parameters stays as set up. The caller must release the device it receives.
    bool makeDevice(IDirect3DDevice9** made) {
        D3DPRESENT_PARAMETERS wanted = parameters;
        return d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                 D3DCREATE_HARDWARE_VERTEXPROCESSING, &wanted, made) == D3D_OK;
    }
};

// One case of the table: dirty disturbs a piece of the machine, fresh tells whether that piece is
// in its starting state. A fresh check may leave dirt of its own, such as an open window or a
// registered class, so the machine must be reset after it.
struct DirtyState {
    std::string name;
    std::function<void(Machine&)> dirty;
    std::function<bool(Machine&)> fresh;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the raw bytes
// of the object.
void PrintTo(const DirtyState& state, std::ostream* out) {
    *out << state.name;
}

// The whole value must be zero, so the low bit for a press since the last call counts as dirt as
// well as the bit for a key held now.
bool noKeyDown(Machine&) {
    return GetAsyncKeyState('D') == 0 && GetAsyncKeyState(VK_LBUTTON) == 0;
}

bool pointerAtOrigin(Machine&) {
    // Starting at -1 keeps a call that succeeds without writing the point from passing as the
    // origin.
    POINT point{-1, -1};
    return GetCursorPos(&point) && point.x == 0 && point.y == 0;
}

// The rectangle starts at zero, so a call that does not fill it in fails the check, as does the
// 800 by 600 screen of ScreenResized.
bool workAreaIsTheGameScreen(Machine&) {
    RECT work{};
    return SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) && work.right == 1024 && work.bottom == 768;
}

// Makes a second device beside the one the machine keeps and releases it at once, so the check can
// run again.
bool deviceMadeAndReleased(Machine& machine) {
    IDirect3DDevice9* made = nullptr;
    if (!machine.makeDevice(&made)) return false;
    made->Release();
    return true;
}

// The font is made on the machine's own device, which must therefore still be alive after the
// reset.
bool fontMadeAndReleased(Machine& machine) {
    ID3DXFont* font = nullptr;
    if (D3DXCreateFontW(machine.device, 24, 0, FW_BOLD, 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, L"", &font) != D3D_OK) {
        return false;
    }
    font->Release();
    return true;
}

bool soundDeviceMade(Machine&) {
    IDirectSound8* sound = nullptr;
    if (DirectSoundCreate8(nullptr, &sound, nullptr) != DS_OK) return false;
    sound->Release();
    return true;
}

// Each check must fail right after its dirtying step and pass again after resetAll. The names
// become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const DirtyState dirtyStates[] = {
    {"KeysAndButtonsHeld",
     [](Machine&) {
         setKeyDown('D', true);
         setKeyDown(VK_LBUTTON, true);
     },
     noKeyDown},
    {"PointerMoved", [](Machine&) { setPointer(300, 200); }, pointerAtOrigin},
    {"ClockMoved", [](Machine&) { Sleep(1500); }, [](Machine&) { return timeGetTime() == 0; }},
    {"TimerPeriodStarted", [](Machine&) { timeBeginPeriod(1); }, [](Machine&) { return timerPeriod() == 0; }},
    {"AnswersScripted", [](Machine&) { scriptMessageBoxAnswer(IDYES); },
     [](Machine&) { return pendingMessageBoxAnswers() == 0; }},
    {"BoxesShown",
     [](Machine&) {
         // The box needs its answer first, or it would end the process. It uses that answer up, so
         // the recorded box is the dirt that remains.
         scriptMessageBoxAnswer(IDOK);
         MessageBoxW(nullptr, L"Text", L"Caption", MB_OK);
     },
     [](Machine&) { return shownMessageBoxes().empty(); }},
    {"ScreenResized", [](Machine&) { setScreen(800, 600); }, workAreaIsTheGameScreen},
    {"WindowCreationFailing", [](Machine&) { failWindowCreation(true); },
     [](Machine&) { return createWindow() != nullptr; }},
    {"WindowLeftOpen", [](Machine&) { createWindow(); },
     [](Machine&) { return !gameWindowFacts().has_value(); }},
    {"WindowClassLeftRegistered", [](Machine&) { registerWindowClass(); },
     [](Machine&) {
         // A class registered twice is refused: the fresh machine takes it, once.
         return registerWindowClass();
     }},
    {"MessagesLeftQueued",
     [](Machine&) {
         // No message loop runs here, so what is posted stays in the queue for resetAll to empty.
         PostMessageW(nullptr, WM_CLOSE, 0, 0);
         PostQuitMessage(3);
     },
     [](Machine&) { return queuedMessages() == 0; }},
    {"CursorHidden", [](Machine&) { ShowCursor(FALSE); }, [](Machine&) { return cursorShowCount() == 0; }},
    {"PadConnected", [](Machine&) { connectPad(0); },
     [](Machine&) {
         XINPUT_STATE state{};
         return XInputGetState(0, &state) == static_cast<DWORD>(ERROR_DEVICE_NOT_CONNECTED);
     }},
    {"DisplayModesInjected", [](Machine&) { injectDisplayModes({}); },
     [](Machine&) {
         // The fresh machine offers exactly one mode in this format, while the injected list is
         // empty. A failed creation counts as not fresh.
         IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
         const bool oneMode = d3d && d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8) == 1;
         if (d3d) d3d->Release();
         return oneMode;
     }},
    {"DeviceLost", [](Machine&) { injectDeviceState(DeviceState::Lost); },
     [](Machine& machine) { return machine.device->TestCooperativeLevel() == D3D_OK; }},
    {"ResetsRefused", [](Machine&) { refuseResets(true); },
     [](Machine& machine) {
         // Reset may change what it is given, and the check runs three times with the same
         // machine, so it passes a copy.
         D3DPRESENT_PARAMETERS wanted = machine.parameters;
         return machine.device->Reset(&wanted) == D3D_OK;
     }},
    {"DeviceCreationFailing", [](Machine&) { failDeviceCreation(true); }, deviceMadeAndReleased},
    {"FontCreationFailing", [](Machine&) { failFontCreation(true); }, fontMadeAndReleased},
    {"DrawingCallFailing", [](Machine&) { failCall(FailingCall::BeginScene, true); },
     [](Machine& machine) {
         // A scene is ended only if it was begun. One left open would make the next BeginScene on
         // this device fail, and the check would report dirt that is its own.
         if (machine.device->BeginScene() != D3D_OK) return false;
         machine.device->EndScene();
         return true;
     }},
    {"FramePresented",
     [](Machine& machine) {
         // Both the count and the kept pixels come from this one frame, and the check wants both
         // gone.
         machine.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0);
         machine.device->Present(nullptr, nullptr, nullptr, nullptr);
     },
     [](Machine&) { return presentedFrameCount() == 0 && presentedFramePixels().empty(); }},
    {"SoundCreationFailing", [](Machine&) { failSoundCreation(true); }, soundDeviceMade},
    {"SoundCaptured",
     [](Machine&) {
         // Silence is mixed, and kept, for the time a device lives.
         captureSound(true);
         IDirectSound8* sound = nullptr;
         // Giving up here leaves nothing captured, so the case then fails at "the dirt does not
         // show" instead of passing unnoticed.
         if (DirectSoundCreate8(nullptr, &sound, nullptr) != DS_OK) return;
         Sleep(100);
         capturedSound();
         sound->Release();
     },
     [](Machine&) { return capturedSound().empty(); }},
};

// Keeps one device for the whole case, made after the first reset and released before the last, so
// the resets inside the test happen while it is alive.
class ResetAll : public ::testing::TestWithParam<DirtyState> {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        // Comes before anything is created, since a failure injected by an earlier test would
        // refuse the device.
        resetAll();
        machine.d3d = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(machine.d3d, nullptr);
        machine.parameters.BackBufferWidth = 1024;
        machine.parameters.BackBufferHeight = 768;
        machine.parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        machine.parameters.SwapEffect = D3DSWAPEFFECT_FLIP;
        machine.parameters.Windowed = TRUE;
        ASSERT_TRUE(machine.makeDevice(&machine.device));
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, so either pointer may still be
        // null.
        if (machine.device) machine.device->Release();
        if (machine.d3d) machine.d3d->Release();
        resetAll();
    }

    Machine machine;
};

TEST_P(ResetAll, GivesTheNextTestAFreshMachine) {
    const DirtyState& state = GetParam();
    ASSERT_TRUE(state.fresh(machine)) << "not fresh before the dirt";
    // Clears what the check itself did. In WindowClassLeftRegistered the check registers the
    // class: without this reset the later check would be refused whether or not the dirtying step
    // had worked.
    resetAll();
    state.dirty(machine);
    // Proves that the check can fail at all; one that returned true every time would otherwise
    // pass without testing the reset.
    ASSERT_FALSE(state.fresh(machine)) << "the dirt does not show";
    resetAll();  // what the next test's SetUp does
    EXPECT_TRUE(state.fresh(machine));
}

INSTANTIATE_TEST_SUITE_P(State, ResetAll, ::testing::ValuesIn(dirtyStates),
                         [](const auto& info) { return info.param.name; });

// The fresh answer to a box nobody scripted stops the process; a handler a test set must not answer for the
// next one.
TEST(ResetAllHandler, ABoxWithoutAnAnswerStopsTheNextTestAgain) {
    compat::setHostMode(compat::HostMode::Headless);
    resetAll();
    setUnscriptedMessageBoxHandler([](const ShownMessageBox&) { return IDNO; });
    // Getting IDNO with nothing scripted shows that the handler was in place, so the death after
    // the reset can only mean it was dropped.
    ASSERT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", MB_YESNO), IDNO);
    resetAll();
    EXPECT_DEATH(MessageBoxW(nullptr, L"Text", L"Caption", MB_YESNO), "no answer scripted");
    resetAll();
}

}  // namespace
