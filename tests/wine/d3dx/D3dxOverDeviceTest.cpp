// Our D3DX on Wine's real Direct3D 9 device: the sprite batch's pixels, pictures with a colour key, the font,
// and a device reset between OnLostDevice and OnResetDevice, which Direct3D refuses while the sprite or the
// font holds a default-pool resource or a state block.
#include <d3dx9.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Width and height of the back buffer. The pixel vectors are indexed with it, so the coordinates a
// test reads must stay below 64.
constexpr UINT side = 64;
// The same grey as 0x606060, which the pixel checks and inkIn spell out as a number; change them
// together.
constexpr D3DCOLOR clearColor = D3DCOLOR_XRGB(96, 96, 96);

// Owns one COM reference and releases it at the end of the scope, also when an ASSERT leaves a
// test early. The address of object is handed to creating calls, which overwrite it, so it must be
// null at that point or the old reference is lost. Don't copy one: both copies would release the
// same reference.
template <class T>
struct Released {
    T* object = nullptr;
    ~Released() {
        if (object) object->Release();
    }
    T* operator->() const { return object; }
};

// Gives each test a hidden window and a windowed 64 x 64 device. A test draws with frame(), then
// reads the result with pixels(); nothing is presented, so the picture stays in the render target
// between the two.
class D3dxOverDevice : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"D3dxTestWindow";
        // The result is not checked because a second test in the same process finds the class
        // already registered; the window is then made from the existing class.
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, L"D3dxTestWindow", L"D3DX test", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                 nullptr, nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        d3d.object = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(d3d.object, nullptr);
        parameters.BackBufferWidth = side;
        parameters.BackBufferHeight = side;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.SwapEffect = D3DSWAPEFFECT_COPY;
        parameters.hDeviceWindow = window;
        parameters.Windowed = TRUE;
        const HRESULT created =
            d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                              &parameters, &device.object);
        // A skip in SetUp keeps the test body from running, so the tests may use the device
        // without checking it for null.
        if (FAILED(created))
            GTEST_SKIP() << "no Direct3D 9 device here (no display?): " << std::hex << created;
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, in which case there may be no window.
        if (window) DestroyWindow(window);
    }

    // A frame: cleared, the callback's drawing between BeginScene and EndScene.
    template <class Draw>
    void frame(Draw draw) {
        // An ASSERT returns only from the function it stands in. One that fails here ends frame(),
        // while one that fails inside the callback ends just the callback, so EndScene still
        // closes the scene.
        ASSERT_HRESULT_SUCCEEDED(device->Clear(0, nullptr, D3DCLEAR_TARGET, clearColor, 1.0f, 0));
        ASSERT_HRESULT_SUCCEEDED(device->BeginScene());
        draw();
        ASSERT_HRESULT_SUCCEEDED(device->EndScene());
    }

    // The render target's pixels, row by row, as 0x00RRGGBB.
    std::vector<std::uint32_t> pixels() {
        // GetRenderTarget adds a reference to the back buffer. It has to be gone before a later
        // Reset, which fails while one is held, and leaving this function drops it.
        Released<IDirect3DSurface9> target, copy;
        EXPECT_HRESULT_SUCCEEDED(device->GetRenderTarget(0, &target.object));
        // GetRenderTargetData copies only into a system-memory surface of the same size and format
        // as the target, so these values must follow the presentation parameters.
        EXPECT_HRESULT_SUCCEEDED(device->CreateOffscreenPlainSurface(
            side, side, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy.object, nullptr));
        EXPECT_HRESULT_SUCCEEDED(device->GetRenderTargetData(target.object, copy.object));
        D3DLOCKED_RECT locked{};
        EXPECT_HRESULT_SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        std::vector<std::uint32_t> all(side * side);
        // Rows lie Pitch bytes apart, which may be more than side * 4, so each row's start is
        // worked out in bytes. The mask drops the unused top byte, whose content is undefined and
        // would upset comparisons.
        for (UINT y = 0; y < side; ++y)
            for (UINT x = 0; x < side; ++x)
                all[y * side + x] = static_cast<const std::uint32_t*>(static_cast<const void*>(
                                        static_cast<const char*>(locked.pBits) + y * locked.Pitch))[x] &
                                    0x00FFFFFFu;
        copy->UnlockRect();
        return all;
    }
    static std::uint32_t at(const std::vector<std::uint32_t>& all, int x, int y) { return all[y * side + x]; }

    // A 24-bit picture file, bottom row first as BMP keeps them; rows[y][x] is 0xRRGGBB, top row first.
    static std::wstring writeBmp(const char* name, const std::vector<std::vector<std::uint32_t>>& rows,
                                 std::size_t keepBytes = SIZE_MAX) {
        const auto height = static_cast<std::uint32_t>(rows.size());
        const auto width = static_cast<std::uint32_t>(rows[0].size());
        // Each row is padded to a multiple of 4 bytes: 1 pixel takes 4 bytes, 2 take (6 + 3) / 4 *
        // 4 = 8, and 3 take 12.
        const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
        // 54 bytes are the 14-byte file header and the 40-byte info header. Header fields not set
        // below stay zero, which for the compression field means uncompressed.
        std::vector<std::uint8_t> file(54 + rowBytes * height, 0);
        // Writes byte by byte, lowest first, so neither the alignment of the offset nor the
        // machine's byte order matters.
        const auto put32 = [&](std::size_t at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        };
        file[0] = 'B';
        file[1] = 'M';
        put32(2, static_cast<std::uint32_t>(file.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, width);
        put32(22, height);
        file[26] = 1;
        file[28] = 24;
        for (std::uint32_t y = 0; y < height; ++y)
            for (std::uint32_t x = 0; x < width; ++x) {
                // Turns the rows over: with two rows, the file's row 0 is rows[1]. The three bytes
                // are then stored as blue, green, red.
                const std::uint32_t color = rows[height - 1 - y][x];
                const std::size_t at = 54 + y * rowBytes + x * 3;
                file[at] = static_cast<std::uint8_t>(color);
                file[at + 1] = static_cast<std::uint8_t>(color >> 8);
                file[at + 2] = static_cast<std::uint8_t>(color >> 16);
            }
        // Cuts the file only after the header was filled in, so a shortened file still announces
        // its full size. The default keepBytes cuts nothing.
        file.resize(std::min(file.size(), keepBytes));
        std::FILE* out = std::fopen(name, "wb");
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        // Widens the name character by character, which is right for plain ASCII names only.
        return std::wstring(name, name + std::char_traits<char>::length(name));
    }

    HWND window = nullptr;
    Released<IDirect3D9> d3d;
    // Declared after d3d so that it is destroyed first. Objects local to a test body are gone
    // before either of them.
    Released<IDirect3DDevice9> device;
    // Kept as a member because the reset tests pass the same parameters to Reset.
    D3DPRESENT_PARAMETERS parameters{};
};

// Equal to the picture's 0x6080E0 with full alpha. The alpha counts in the comparison, and pixels
// of a 24-bit file are taken as opaque.
constexpr D3DCOLOR key = D3DCOLOR_XRGB(96, 128, 224);

TEST_F(D3dxOverDevice, PicturesDrawPixelForPixelWithTheColourKeyTransparentAndTheAlphaModulated) {
    // Top row red and key colour, bottom row green and blue, so that a flipped, mirrored or
    // shifted picture fails at some pixel.
    const std::wstring file = writeBmp("keyed.bmp", {{0xFF0000, 0x6080E0}, {0x00FF00, 0x0000FF}});
    D3DXIMAGE_INFO info{};
    ASSERT_HRESULT_SUCCEEDED(D3DXGetImageInfoFromFileW(file.c_str(), &info));
    EXPECT_EQ(info.Width, 2u);
    EXPECT_EQ(info.Height, 2u);
    Released<IDirect3DTexture9> texture;
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateTextureFromFileExW(
        device.object, file.c_str(), info.Width, info.Height, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_DEFAULT,
        D3DX_DEFAULT, D3DX_DEFAULT, key, &info, nullptr, &texture.object));
    Released<ID3DXSprite> sprite;
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateSprite(device.object, &sprite.object));
    frame([&] {
        ASSERT_HRESULT_SUCCEEDED(sprite->Begin(D3DXSPRITE_ALPHABLEND));
        // Set after Begin, which sets filtering of its own. With point sampling each texel fills
        // exactly one pixel instead of blending with its neighbours.
        for (const D3DSAMPLERSTATETYPE filter : {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER})
            device->SetSamplerState(0, filter, D3DTEXF_POINT);
        const D3DXVECTOR3 opaque(10, 20, 0), half(30, 20, 0);
        EXPECT_HRESULT_SUCCEEDED(sprite->Draw(texture.object, nullptr, nullptr, &opaque, 0xFFFFFFFF));
        EXPECT_HRESULT_SUCCEEDED(sprite->Draw(texture.object, nullptr, nullptr, &half, 0x80FFFFFF));
        // The right and bottom edges are exclusive, so this is a strip 1 pixel wide and 2 high. It
        // is drawn with its own corner at 50, 20, which leaves column 51 grey.
        const RECT rightColumn{1, 0, 2, 2};
        const D3DXVECTOR3 cut(50, 20, 0);
        EXPECT_HRESULT_SUCCEEDED(sprite->Draw(texture.object, &rightColumn, nullptr, &cut, 0xFFFFFFFF));
        EXPECT_HRESULT_SUCCEEDED(sprite->End());
    });
    const std::vector<std::uint32_t> all = pixels();
    EXPECT_EQ(at(all, 10, 20), 0xFF0000u);
    EXPECT_EQ(at(all, 11, 20), 0x606060u) << "the key colour is transparent";
    EXPECT_EQ(at(all, 10, 21), 0x00FF00u);
    EXPECT_EQ(at(all, 11, 21), 0x0000FFu);
    EXPECT_EQ(at(all, 9, 20), 0x606060u);
    EXPECT_EQ(at(all, 12, 21), 0x606060u);
    // Half alpha over grey 96: red 255 * 128/255 + 96 * 127/255, a level either way for rounding.
    const std::uint32_t halfRed = at(all, 30, 20);
    EXPECT_NEAR(static_cast<int>(halfRed >> 16), 176, 1);
    // Blue comes from the background alone: 96 * 127/255 is about 47.8.
    EXPECT_NEAR(static_cast<int>(halfRed & 0xFF), 48, 1);
    EXPECT_EQ(at(all, 50, 20), 0x606060u) << "the cut shows the key column";
    EXPECT_EQ(at(all, 50, 21), 0x0000FFu);
    EXPECT_EQ(at(all, 51, 21), 0x606060u);
}

TEST_F(D3dxOverDevice, DamagedMissingOrOversizedPicturesAreRefusedBeforeAnyTextureIsMade) {
    const std::vector<std::vector<std::uint32_t>> rows(8, std::vector<std::uint32_t>(8, 0x112233));
    // A row of 8 pixels takes 24 bytes, so 4 of the 8 rows are kept: 150 bytes of 246.
    const std::wstring truncated = writeBmp("truncated.bmp", rows, 54 + 24 * 4);
    const std::wstring missing = L"no-such-picture.bmp";
    // Sound in every byte, but one pixel wider than any picture may be.
    const std::wstring oversized = writeBmp("oversized.bmp", {std::vector<std::uint32_t>(16385, 0x112233)});
    for (const std::wstring& file : {truncated, missing, oversized}) {
        D3DXIMAGE_INFO info{};
        EXPECT_HRESULT_FAILED(D3DXGetImageInfoFromFileW(file.c_str(), &info));
        // Starts as a value that is not null, to prove that the failing call itself writes null.
        // It is no real object and must not be used or released, hence the plain pointer.
        IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(1);
        EXPECT_HRESULT_FAILED(D3DXCreateTextureFromFileExW(device.object, file.c_str(), 8, 8, 1, 0,
                                                           D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT,
                                                           D3DX_DEFAULT, key, nullptr, nullptr, &texture));
        EXPECT_EQ(texture, nullptr);
    }
}

TEST_F(D3dxOverDevice, TextureSizesFollowWhatIsAskedAsInTheLinuxBuild) {
    const std::wstring file =
        writeBmp("three.bmp", {{0x112233, 0x445566, 0x778899}, {0x112233, 0x445566, 0x778899}});
    struct Case {
        UINT askedWidth, askedHeight, width, height;
    };
    // An explicit size is kept even when it is no power of two, as 3 x 2 and 6 x 4 show.
    // D3DX_DEFAULT_NONPOW2 and D3DX_FROM_FILE take the picture's size, while D3DX_DEFAULT rounds
    // up to a power of two: 3 becomes 4 and 2 stays 2.
    for (const Case& c : {Case{3, 2, 3, 2}, Case{D3DX_DEFAULT_NONPOW2, D3DX_FROM_FILE, 3, 2},
                          Case{D3DX_DEFAULT, D3DX_DEFAULT, 4, 2}, Case{6, 4, 6, 4}}) {
        Released<IDirect3DTexture9> texture;
        D3DXIMAGE_INFO info{};
        // A colour key of 0 turns keying off.
        ASSERT_HRESULT_SUCCEEDED(D3DXCreateTextureFromFileExW(
            device.object, file.c_str(), c.askedWidth, c.askedHeight, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
            D3DX_DEFAULT, D3DX_DEFAULT, 0, &info, nullptr, &texture.object));
        D3DSURFACE_DESC level{};
        ASSERT_HRESULT_SUCCEEDED(texture->GetLevelDesc(0, &level));
        EXPECT_EQ(level.Width, c.width) << c.askedWidth;
        EXPECT_EQ(level.Height, c.height) << c.askedHeight;
        EXPECT_EQ(info.Width, 3u) << "the picture's own size";
        EXPECT_EQ(info.Height, 2u);
    }
}

// Ink: a pixel of the frame that is not the clear colour.
int inkIn(const std::vector<std::uint32_t>& all, int left, int top, int right, int bottom) {
    // The right and bottom bounds are exclusive and nothing is clamped, so they may be at most
    // side. Each comparison adds 0 or 1.
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += all[y * side + x] != 0x606060u;
    return ink;
}

TEST_F(D3dxOverDevice, TextIsDrawnInItsRectangleClippedAndTheSameAfterADeviceReset) {
    Released<ID3DXSprite> sprite;
    Released<ID3DXFont> font;
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateSprite(device.object, &sprite.object));
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateFontW(device.object, 20, 0, FW_BOLD, 0, FALSE, DEFAULT_CHARSET,
                                             OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN,
                                             L"", &font.object));
    // Draws one frame of text and returns its pixels. The height comes back through a pointer
    // because a lambda that contains an ASSERT must return void. The format flags are 0, so the
    // text is clipped to its rectangle.
    const auto drawText = [&](INT* height) {
        frame([&] {
            ASSERT_HRESULT_SUCCEEDED(sprite->Begin(D3DXSPRITE_ALPHABLEND));
            RECT clipped{4, 4, 30, 60};  // "Score" runs past its right edge
            *height =
                font->DrawTextW(sprite.object, L"Score: 0", -1, &clipped, 0, D3DCOLOR_XRGB(200, 100, 200));
            EXPECT_HRESULT_SUCCEEDED(sprite->End());
        });
        return pixels();
    };
    INT height = 0;
    const std::vector<std::uint32_t> before = drawText(&height);
    // The font was asked for a height of 20; the range leaves room for differences between the
    // fonts a system may choose.
    EXPECT_GE(height, 18);
    EXPECT_LE(height, 26);
    EXPECT_GT(inkIn(before, 4, 4, 30, 4 + height), 20) << "no text was drawn";
    EXPECT_EQ(inkIn(before, 30, 0, side, side), 0) << "text outside its rectangle";
    // The two strips share the top left corner, which would be counted twice, but that makes no
    // difference to a sum expected to be zero.
    EXPECT_EQ(inkIn(before, 0, 0, 4, side) + inkIn(before, 0, 0, side, 4), 0) << "text left of or above it";

    // What the game does when the device reports it lost, then not reset.
    EXPECT_HRESULT_SUCCEEDED(sprite->OnLostDevice());
    EXPECT_HRESULT_SUCCEEDED(font->OnLostDevice());
    // Needs both OnLostDevice calls before it, and the textures and surfaces of the drawn frame
    // must no longer be held in the default pool.
    ASSERT_HRESULT_SUCCEEDED(device->Reset(&parameters)) << "a default-pool resource or state block was kept";
    // Both objects take up their device resources again here, so neither may draw between the
    // reset and these calls.
    EXPECT_HRESULT_SUCCEEDED(sprite->OnResetDevice());
    EXPECT_HRESULT_SUCCEEDED(font->OnResetDevice());
    INT heightAfter = 0;
    // Compares all 4096 pixels, so text that is shifted or only partly restored fails too.
    EXPECT_EQ(drawText(&heightAfter), before);
    EXPECT_EQ(heightAfter, height);
}

TEST_F(D3dxOverDevice, ADefaultPoolTextureKeepsTheResetRefusedAsOnWindows) {
    const std::wstring file = writeBmp("plain.bmp", {{0x112233}});
    Released<IDirect3DTexture9> texture;
    // The pool is what matters here: the texture stays alive across the Reset below, and a managed
    // one would not stand in its way.
    ASSERT_HRESULT_SUCCEEDED(
        D3DXCreateTextureFromFileExW(device.object, file.c_str(), 1, 1, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_DEFAULT,
                                     D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &texture.object));
    // The game's recovery then makes the device again and reloads every picture.
    EXPECT_HRESULT_FAILED(device->Reset(&parameters));
}

}  // namespace

namespace {

// Handles the messages waiting now and returns without blocking. Focus changes reach the window as
// messages, so a loop that waits for the device's state to change has to call this on each pass.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A full-screen device whose window loses the focus to another is lost; given the focus back it asks to be
// reset, which succeeds once the sprite and the font have let go of what a reset forbids.
TEST_F(D3dxOverDevice, AFullScreenDeviceLostToAnotherWindowComesBackThroughOnLostAndOnResetDevice) {
    // Lets go of the windowed device before another is made for the same window. The pointer is
    // cleared at once, so that an ASSERT failing below doesn't lead to a second release.
    device->Release();
    device.object = nullptr;
    D3DDISPLAYMODE mode{};
    ASSERT_HRESULT_SUCCEEDED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode));
    D3DPRESENT_PARAMETERS full{};
    // A full-screen back buffer has to match a mode the display supports, and the current mode is
    // one.
    full.BackBufferWidth = mode.Width;
    full.BackBufferHeight = mode.Height;
    full.BackBufferFormat = mode.Format;
    full.SwapEffect = D3DSWAPEFFECT_DISCARD;
    full.hDeviceWindow = window;
    full.Windowed = FALSE;
    full.FullScreen_RefreshRateInHz = mode.RefreshRate;
    ShowWindow(window, SW_SHOW);
    ASSERT_HRESULT_SUCCEEDED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                               D3DCREATE_HARDWARE_VERTEXPROCESSING, &full, &device.object));
    Released<ID3DXSprite> sprite;
    Released<ID3DXFont> font;
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateSprite(device.object, &sprite.object));
    ASSERT_HRESULT_SUCCEEDED(D3DXCreateFontW(device.object, 20, 0, FW_BOLD, 0, FALSE, DEFAULT_CHARSET,
                                             OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN,
                                             L"", &font.object));
    // Another program comes to the front, as a player's Alt+Tab would bring one.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION other{};
    // A writable array, since CreateProcessW may change the command line in place.
    wchar_t command[] = L"notepad.exe";
    ASSERT_TRUE(
        CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &other));
    // Waits at most 10 seconds for the program to be ready for input.
    WaitForInputIdle(other.hProcess, 10000);
    HRESULT state = D3D_OK;
    // Polls up to 100 times, 20 ms apart, so for about 2 seconds, and stops as soon as the loss is
    // seen.
    for (int i = 0; i < 100 && state != D3DERR_DEVICELOST; ++i) {
        pumpMessages();
        Sleep(20);
        state = device->TestCooperativeLevel();
    }
    EXPECT_EQ(state, D3DERR_DEVICELOST);
    EXPECT_HRESULT_SUCCEEDED(sprite->OnLostDevice());
    EXPECT_HRESULT_SUCCEEDED(font->OnLostDevice());
    // The other program has to be gone before the focus is asked back. Ending it doesn't free the
    // two handles, which are closed separately.
    TerminateProcess(other.hProcess, 0);
    WaitForSingleObject(other.hProcess, 10000);
    CloseHandle(other.hThread);
    CloseHandle(other.hProcess);
    SetForegroundWindow(window);
    // The state still holds the last loop's result, normally D3DERR_DEVICELOST, so polling goes on
    // for another 2 seconds at most. Only D3DERR_DEVICENOTRESET says that a reset may be tried.
    for (int i = 0; i < 100 && state != D3DERR_DEVICENOTRESET; ++i) {
        pumpMessages();
        Sleep(20);
        state = device->TestCooperativeLevel();
    }
    EXPECT_EQ(state, D3DERR_DEVICENOTRESET);
    ASSERT_HRESULT_SUCCEEDED(device->Reset(&full));
    EXPECT_HRESULT_SUCCEEDED(sprite->OnResetDevice());
    EXPECT_HRESULT_SUCCEEDED(font->OnResetDevice());
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    // Draws without frame() and pixels(), since pixels() expects a 64 x 64 target and this one has
    // the size of the display. A positive text height is the sign that drawing works again.
    ASSERT_HRESULT_SUCCEEDED(device->BeginScene());
    ASSERT_HRESULT_SUCCEEDED(sprite->Begin(D3DXSPRITE_ALPHABLEND));
    RECT text{10, 10, 200, 40};
    EXPECT_GT(font->DrawTextW(sprite.object, L"Score: 0", -1, &text, 0, D3DCOLOR_XRGB(200, 100, 200)), 0);
    EXPECT_HRESULT_SUCCEEDED(sprite->End());
    ASSERT_HRESULT_SUCCEEDED(device->EndScene());
}

}  // namespace
