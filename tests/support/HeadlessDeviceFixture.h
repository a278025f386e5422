// A headless Direct3D device of the game's screen size, in a scratch folder of the test's own.
#pragma once

#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>

#include "support/HeadlessPictures.h"

// Gives each test a fresh headless machine with a 1024 x 768 windowed device, and takes both down
// afterwards. Base can be replaced, for example by a parameterised test class, as long as it is a
// test fixture.
template <class Base = ::testing::Test>
class HeadlessDeviceFixture : public Base {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
        d3d = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
        parameters.BackBufferWidth = 1024;
        parameters.BackBufferHeight = 768;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.SwapEffect = D3DSWAPEFFECT_FLIP;
        parameters.Windowed = TRUE;
        // Fatal on failure, since tests use the device unchecked.
        ASSERT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                    D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &device),
                  D3D_OK);
    }
    void TearDown() override {
        // The device goes before the object that created it; the null checks cover a SetUp that
        // stopped early.
        if (device) device->Release();
        if (d3d) d3d->Release();
        compat::testing::resetAll();
    }

    // Returns null when the load fails; otherwise the caller must release the texture. A key of 0
    // turns colour keying off.
    IDirect3DTexture9* loadPicture(const wchar_t* path, D3DCOLOR key = 0, D3DXIMAGE_INFO* info = nullptr) {
        IDirect3DTexture9* texture = nullptr;
        D3DXCreateTextureFromFileExW(device, path, D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 1, 0,
                                     D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, key, info,
                                     nullptr, &texture);
        return texture;
    }

    // Built before SetUp and removed after TearDown, so relative paths resolve here throughout the
    // test.
    headless::ScratchFolder scratch{"compat-d3d"};
    IDirect3D9* d3d = nullptr;
    IDirect3DDevice9* device = nullptr;
    D3DPRESENT_PARAMETERS parameters{};
};
