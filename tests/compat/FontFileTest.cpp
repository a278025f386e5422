#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessDeviceFixture.h"

namespace {

constexpr const char* serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

// The game's font request, with the user's cache folder in the test's scratch folder.
class FontFile : public HeadlessDeviceFixture<> {
protected:
    void SetUp() override {
        HeadlessDeviceFixture::SetUp();
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) savedCache = cache;
        setenv("XDG_CACHE_HOME", (scratch.path() / "cache").c_str(), 1);
    }
    void TearDown() override {
        if (savedCache)
            setenv("XDG_CACHE_HOME", savedCache->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        HeadlessDeviceFixture::TearDown();
    }
    void remember(const std::string& file) {
        std::filesystem::create_directories(scratch.path() / "cache" / "kivarro");
        std::ofstream(scratch.path() / "cache" / "kivarro" / "font-files")
            << "monospace:bold:roman\t" << file << "\n";
    }
    // The frame of one line drawn in the font the game asks for.
    std::vector<std::uint32_t> drawnLine() {
        ID3DXFont* font = nullptr;
        EXPECT_EQ(D3DXCreateFontW(device, 24, 0, FW_BOLD, 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, L"", &font),
                  D3D_OK);
        if (!font) return {};
        ID3DXSprite* sprite = nullptr;
        D3DXCreateSprite(device, &sprite);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        sprite->Begin(D3DXSPRITE_ALPHABLEND);
        RECT area{0, 0, 400, 40};
        font->DrawTextW(sprite, L"Score: 1234 iiii MMMM", -1, &area, 0, 0xFFFFFFFF);
        sprite->End();
        device->Present(nullptr, nullptr, nullptr, nullptr);
        sprite->Release();
        font->Release();
        return compat::testing::presentedFramePixels();
    }
    std::optional<std::string> savedCache;
};

}  // namespace

// The file remembered for the request is opened first; one that is gone or is no font is passed over for
// the face's known place or fontconfig's answer, and the tests and the replay remember nothing themselves.
TEST_F(FontFile, RememberedFileIsTriedFirstAndPassedOverWhenItCannotBeOpened) {
    if (!std::filesystem::exists(serif)) GTEST_SKIP() << serif << " is not installed";
    const std::vector<std::uint32_t> asked = drawnLine();
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "cache" / "kivarro" / "font-files"));

    remember(serif);
    EXPECT_NE(drawnLine(), asked);

    for (const std::filesystem::path& unusable :
         {scratch.path() / "gone.ttf", scratch.path() / "notes.ttf"}) {
        SCOPED_TRACE(unusable.string());
        std::ofstream(scratch.path() / "notes.ttf") << "not a font\n";
        remember(unusable.string());
        EXPECT_EQ(drawnLine(), asked);
    }
}
