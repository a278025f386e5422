/*
 * Exercises the Direct3D 9 and D3DX calls of the compat layer on a headless device, comparing the
 * result codes with those expected on Windows. Hooks in compat::testing inject display modes and
 * device states, refuse resets, and count or save presented frames. The pictures are small bitmaps
 * written to the fixture's scratch folder just before they are loaded.
 */
#include <SDL.h>
#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "unit/compat_d3d/HeadlessDeviceFixture.h"
#include "unit/graphics_d3d/HeadlessPictures.h"

namespace {

class HeadlessDevice : public HeadlessDeviceFixture<> {};

}  // namespace

TEST_F(HeadlessDevice, ErrorCodesCompareAsOnWindows) {
    // An HRESULT is signed and these codes have the top bit set, so they are cast before being
    // compared with unsigned constants. That same bit is what FAILED tests.
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_DEVICELOST), 0x88760868u);
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_DEVICENOTRESET), 0x88760869u);
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_INVALIDCALL), 0x8876086Cu);
    EXPECT_TRUE(FAILED(D3DERR_DEVICELOST));
}

TEST_F(HeadlessDevice, ModesAreListedPerFormatInAdapterOrder) {
    // The fourth number is the D3DFORMAT: 22 is X8R8G8B8 and 23 is R5G6B5.
    compat::testing::injectDisplayModes({{800, 600, 60, 22}, {640, 480, 60, 23}, {1024, 768, 75, 22}});
    IDirect3D9* other = Direct3DCreate9(D3D_SDK_VERSION);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8), 2u);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_R5G6B5), 1u);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_A8R8G8B8), 0u);
    EXPECT_EQ(other->GetAdapterModeCount(1, D3DFMT_X8R8G8B8), 0u);
    D3DDISPLAYMODE mode{};
    // The index counts within one format: the 640 x 480 mode is skipped, so index 1 is the third
    // mode injected. Index 2, tried below, is one past the end.
    ASSERT_EQ(other->EnumAdapterModes(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, 1, &mode), D3D_OK);
    EXPECT_EQ(mode.Width, 1024u);
    EXPECT_EQ(mode.RefreshRate, 75u);
    EXPECT_EQ(other->EnumAdapterModes(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, 2, &mode), D3DERR_INVALIDCALL);
    other->Release();
}

TEST_F(HeadlessDevice, ResetIsRefusedWhileDefaultPoolTexturesExist) {
    headless::writeSolidBmp(scratch.path() / "a.bmp", 2, 2, headless::argb(1, 2, 3));
    IDirect3DTexture9* texture = loadPicture(L"a.bmp");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_INVALIDCALL);
    // A refused reset leaves the device waiting for another, and it stays so until the texture is
    // released and a reset succeeds.
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    texture->Release();
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(HeadlessDevice, InjectedStatesAnswerTestCooperativeLevelAndStopPresents) {
    compat::testing::injectDeviceState(compat::testing::DeviceState::Lost);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    // A lost device cannot be reset yet; it must first become NotReset, as the next injection
    // makes it.
    EXPECT_EQ(device->Reset(&parameters), D3DERR_DEVICELOST);
    compat::testing::injectDeviceState(compat::testing::DeviceState::NotReset);
    compat::testing::refuseResets(true);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_INVALIDCALL);
    compat::testing::refuseResets(false);
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // The present refused while the device was lost is not counted, only the one after the
    // successful reset.
    EXPECT_EQ(compat::testing::presentedFrameCount(), 1u);
}

TEST_F(HeadlessDevice, SpriteDrawsOnlyBetweenBeginAndEnd) {
    headless::writeSolidBmp(scratch.path() / "a.bmp", 2, 2, headless::argb(1, 2, 3));
    IDirect3DTexture9* texture = loadPicture(L"a.bmp");
    ID3DXSprite* sprite = nullptr;
    ASSERT_EQ(D3DXCreateSprite(device, &sprite), D3D_OK);
    const D3DXVECTOR3 at(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(sprite->Draw(texture, nullptr, nullptr, &at, 0xFFFFFFFF), D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->End(), D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->Begin(D3DXSPRITE_ALPHABLEND), D3D_OK);
    EXPECT_EQ(sprite->Draw(texture, nullptr, nullptr, &at, 0xFFFFFFFF), D3D_OK);
    // A null texture is refused without ending the batch, so the End below still succeeds.
    EXPECT_EQ(sprite->Draw(nullptr, nullptr, nullptr, &at, 0xFFFFFFFF), D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->End(), D3D_OK);
    sprite->Release();
    texture->Release();
}

TEST_F(HeadlessDevice, ImageInformationComesFromTheFile) {
    // Unequal sides would show up swapped ones. A row of 7 pixels at 3 bytes is 21 bytes, padded
    // to 24 in a BMP, yet the width must read 7.
    headless::writeSolidBmp(scratch.path() / "a.bmp", 7, 3, headless::argb(1, 2, 3));
    D3DXIMAGE_INFO info{};
    ASSERT_EQ(D3DXGetImageInfoFromFileW(L"a.bmp", &info), D3D_OK);
    EXPECT_EQ(info.Width, 7u);
    EXPECT_EQ(info.Height, 3u);
    EXPECT_EQ(info.Format, D3DFMT_R8G8B8);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_BMP);
    EXPECT_TRUE(FAILED(D3DXGetImageInfoFromFileW(L"missing.bmp", &info)));
}

TEST_F(HeadlessDevice, PresentedFrameSavesAsBmp) {
    // Nothing has been presented yet, so there is no frame to save.
    EXPECT_FALSE(compat::testing::savePresentedFrameBmp((scratch.path() / "none.bmp").string()));
    // Three different channel values, so that a swapped channel order shows in the saved file.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 12, 34, 56), 1.0f, 0);
    device->Present(nullptr, nullptr, nullptr, nullptr);
    const auto file = (scratch.path() / "frame.bmp").string();
    ASSERT_TRUE(compat::testing::savePresentedFrameBmp(file));
    SDL_Surface* saved = SDL_LoadBMP(file.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 1024);
    EXPECT_EQ(saved->h, 768);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(saved->pixels), saved->format, &r, &g, &b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
    SDL_FreeSurface(saved);
}
