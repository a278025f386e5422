#include <SDL.h>
#include <compat/testing.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessDeviceFixture.h"
#include "support/HeadlessPictures.h"

namespace {

class HeadlessDevice : public HeadlessDeviceFixture<> {};

}  // namespace

TEST_F(HeadlessDevice, ErrorCodesCompareAsOnWindows) {
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_DEVICELOST), 0x88760868u);
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_DEVICENOTRESET), 0x88760869u);
    EXPECT_EQ(static_cast<std::uint32_t>(D3DERR_INVALIDCALL), 0x8876086Cu);
    EXPECT_TRUE(FAILED(D3DERR_DEVICELOST));
}

TEST_F(HeadlessDevice, ModesAreListedPerFormatInAdapterOrder) {
    compat::testing::injectDisplayModes({{800, 600, 60, 22}, {640, 480, 60, 23}, {1024, 768, 75, 22}});
    IDirect3D9* other = Direct3DCreate9(D3D_SDK_VERSION);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8), 2u);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_R5G6B5), 1u);
    EXPECT_EQ(other->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_A8R8G8B8), 0u);
    EXPECT_EQ(other->GetAdapterModeCount(1, D3DFMT_X8R8G8B8), 0u);
    D3DDISPLAYMODE mode{};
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
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    texture->Release();
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(HeadlessDevice, InjectedStatesAnswerTestCooperativeLevelAndStopPresents) {
    compat::testing::injectDeviceState(compat::testing::DeviceState::Lost);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_DEVICELOST);
    compat::testing::injectDeviceState(compat::testing::DeviceState::NotReset);
    compat::testing::refuseResets(true);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_INVALIDCALL);
    compat::testing::refuseResets(false);
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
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
    EXPECT_EQ(sprite->Draw(nullptr, nullptr, nullptr, &at, 0xFFFFFFFF), D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->End(), D3D_OK);
    sprite->Release();
    texture->Release();
}

TEST_F(HeadlessDevice, ImageInformationComesFromTheFile) {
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
    EXPECT_FALSE(compat::testing::savePresentedFrameBmp((scratch.path() / "none.bmp").string()));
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

namespace {

// Draws whole pictures through one sprite batch, as the game does.
class HeadlessFrames : public HeadlessDevice {
protected:
    void SetUp() override {
        HeadlessDevice::SetUp();
        ASSERT_EQ(D3DXCreateSprite(device, &sprite), D3D_OK);
    }
    void TearDown() override {
        for (IDirect3DTexture9* texture : textures) texture->Release();
        if (sprite) sprite->Release();
        HeadlessDevice::TearDown();
    }
    IDirect3DTexture9* picture(const char* name, int width, int height,
                               const std::function<std::uint32_t(int, int)>& colour) {
        headless::writeBmp(scratch.path() / name, width, height, colour);
        const std::string file(name);
        IDirect3DTexture9* texture = loadPicture(std::wstring(file.begin(), file.end()).c_str(), key);
        textures.push_back(texture);
        return texture;
    }
    void draw(IDirect3DTexture9* texture, float x, float y, D3DCOLOR color = 0xFFFFFFFF) {
        const D3DXVECTOR3 at(x, y, 0.0f);
        sprite->Begin(D3DXSPRITE_ALPHABLEND);
        sprite->Draw(texture, nullptr, nullptr, &at, color);
        sprite->End();
    }
    void clear(D3DCOLOR color) { device->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0); }
    void present() { device->Present(nullptr, nullptr, nullptr, nullptr); }
    static std::uint32_t at(int x, int y) { return compat::testing::presentedPixel(x, y); }

    static constexpr D3DCOLOR key = 0xFF6080E0;
    ID3DXSprite* sprite = nullptr;
    std::vector<IDirect3DTexture9*> textures;
};

}  // namespace

// The presented frame stays as it was while the next one is drawn, and a frame that is not cleared keeps
// what the one before it drew.
TEST_F(HeadlessFrames, PresentedFrameStaysWhileTheNextIsDrawnAndUnclearedPixelsCarryOver) {
    IDirect3DTexture9* red = picture("red.bmp", 10, 10, [](int, int) { return headless::argb(255, 0, 0); });
    IDirect3DTexture9* blue = picture("blue.bmp", 10, 10, [](int, int) { return headless::argb(0, 0, 255); });
    clear(headless::argb(1, 2, 3));
    draw(red, 0, 0);
    present();
    draw(blue, 20, 0);
    EXPECT_EQ(at(20, 0), headless::argb(1, 2, 3));
    present();
    EXPECT_EQ(at(0, 0), headless::argb(255, 0, 0));
    EXPECT_EQ(at(20, 0), headless::argb(0, 0, 255));
    clear(headless::argb(4, 5, 6));
    EXPECT_EQ(at(0, 0), headless::argb(255, 0, 0));
    present();
    EXPECT_EQ(at(0, 0), headless::argb(4, 5, 6));
    EXPECT_EQ(at(1023, 767), headless::argb(4, 5, 6));
}

// A clear is done only where nothing opaque covers it: around, under the see-through parts of and beside
// pictures that cover part of a cell, and not under an opaque picture placed off the cell grid.
TEST_F(HeadlessFrames, ClearShowsEverywhereNoOpaquePixelCovers) {
    const std::uint32_t grey = headless::argb(96, 96, 96);
    IDirect3DTexture9* opaque =
        picture("green.bmp", 37, 21, [](int, int) { return headless::argb(0, 200, 0); });
    IDirect3DTexture9* keyed = picture("keyed.bmp", 8, 8, [](int x, int) {
        return x < 4 ? headless::argb(96, 128, 224) : headless::argb(200, 0, 0);
    });
    IDirect3DTexture9* empty =
        picture("empty.bmp", 64, 64, [](int, int) { return headless::argb(96, 128, 224); });
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        clear(grey);
        draw(opaque, 5.0f + frame, 7.0f);
        draw(keyed, 100.0f, 3.0f);
        draw(empty, 300.0f, 300.0f);
        present();
        EXPECT_EQ(at(4 + frame, 7), grey);
        EXPECT_EQ(at(5 + frame, 7), headless::argb(0, 200, 0));
        EXPECT_EQ(at(41 + frame, 27), headless::argb(0, 200, 0));
        EXPECT_EQ(at(42 + frame, 27), grey);
        EXPECT_EQ(at(5 + frame, 28), grey);
        EXPECT_EQ(at(101, 5), grey);
        EXPECT_EQ(at(105, 5), headless::argb(200, 0, 0));
        EXPECT_EQ(at(330, 330), grey);
        EXPECT_EQ(at(1023, 767), grey);
    }
}

// Opaque pictures that meet inside cells of the clear leave no old pixel showing where none of them covers:
// side by side, one above the other, an L whose corner stays open, one inside another and one across the
// cell's corner; a see-through
// picture over the seams then shows the clear and the pictures, never the frame before.
TEST_F(HeadlessFrames, ClearLeavesNothingOfTheFrameBeforeWhereOpaquePicturesMeetOffTheGrid) {
    const std::uint32_t grey = headless::argb(96, 96, 96);
    const std::uint32_t red = headless::argb(255, 0, 0);
    IDirect3DTexture9* whole =
        picture("whole.bmp", 1024, 768, [](int, int) { return headless::argb(255, 0, 0); });
    struct Piece {
        IDirect3DTexture9* texture;
        int width, height;
        std::uint32_t colour;
    };
    const auto piece = [&](const char* name, int width, int height, std::uint32_t colour) {
        return Piece{picture(name, width, height, [colour](int, int) { return colour; }), width, height,
                     colour};
    };
    const Piece wide = piece("wide.bmp", 7, 5, headless::argb(0, 0, 200));
    const Piece tall = piece("tall.bmp", 5, 9, headless::argb(0, 200, 0));
    const Piece small = piece("small.bmp", 3, 3, headless::argb(0, 90, 90));
    IDirect3DTexture9* keyed = picture("dot.bmp", 4, 4, [](int x, int) {
        return x < 2 ? headless::argb(96, 128, 224) : headless::argb(200, 200, 0);
    });
    struct Placed {
        Piece piece;
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Placed> pieces;
        std::vector<std::pair<int, int>> open;  // pixels no piece covers, in the cell at 32, 32
    };
    const std::vector<Case> cases = {
        {"side by side", {{wide, 33, 35}, {wide, 40, 35}}, {{32, 35}, {33, 34}, {47, 35}, {44, 41}}},
        {"one above the other", {{tall, 35, 33}, {tall, 35, 42}}, {{35, 32}, {34, 40}, {44, 41}}},
        {"an L", {{wide, 33, 33}, {tall, 33, 38}}, {{42, 38}, {38, 39}, {45, 45}, {32, 33}}},
        {"inside and across",
         {{wide, 33, 35}, {small, 34, 36}, {small, 31, 31}},
         {{44, 41}, {34, 34}, {41, 36}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(grey);
        draw(whole, 0, 0);
        present();
        clear(grey);
        for (const Placed& placed : c.pieces)
            draw(placed.piece.texture, static_cast<float>(placed.x), static_cast<float>(placed.y));
        draw(keyed, 38.0f, 37.0f);
        present();
        for (const auto& [x, y] : c.open) EXPECT_EQ(at(x, y), grey) << x << "," << y;
        const Placed& last = c.pieces.back();
        EXPECT_EQ(at(last.x, last.y), last.piece.colour);
        for (const Placed& placed : c.pieces) {
            const int right = placed.x + placed.piece.width - 1, bottom = placed.y + placed.piece.height - 1;
            const bool hidden = right >= 40 && right <= 41 && bottom >= 37 && bottom <= 40;
            if (!hidden) {
                EXPECT_EQ(at(right, bottom), placed.piece.colour) << right << "," << bottom;
            }
        }
        EXPECT_EQ(at(40, 37), headless::argb(200, 200, 0));
        for (int y = 30; y < 50; ++y)
            for (int x = 30; x < 50; ++x) EXPECT_NE(at(x, y), red) << x << "," << y;
    }
}

// A faded full-screen picture over a cleared frame, over a partly drawn one and cut at the edges: each
// pixel is the blend of the picture at that alpha with what lies under it, within a level.
TEST_F(HeadlessFrames, FadedFullScreenPictureBlendsWithWhatLiesUnder) {
    const auto ramp = [](int x, int y) { return headless::argb(x % 256, y % 256, 40); };
    IDirect3DTexture9* screen = picture("screen.bmp", 1024, 768, ramp);
    IDirect3DTexture9* white =
        picture("white.bmp", 16, 16, [](int, int) { return headless::argb(255, 255, 255); });
    const auto expectBlend = [&](int x, int y, int under, int alpha, int shiftX) {
        const std::uint32_t p = at(x, y);
        const std::uint32_t s = ramp(x - shiftX, y);
        const auto mix = [&](int top) { return top * alpha / 255 + under * (255 - alpha) / 255; };
        EXPECT_NEAR(headless::red(p), mix(headless::red(s)), 1) << x << "," << y;
        EXPECT_NEAR(headless::green(p), mix(headless::green(s)), 1) << x << "," << y;
        EXPECT_NEAR(headless::blue(p), mix(headless::blue(s)), 1) << x << "," << y;
    };
    for (const int alpha : {200, 77}) {
        SCOPED_TRACE(alpha);
        clear(headless::argb(96, 96, 96));
        draw(screen, 0, 0, D3DCOLOR_ARGB(alpha, 255, 255, 255));
        present();
        for (const int x : {0, 300, 1023}) expectBlend(x, 500, 96, alpha, 0);

        clear(headless::argb(96, 96, 96));
        draw(white, 0, 0);
        draw(screen, 0, 0, D3DCOLOR_ARGB(alpha, 255, 255, 255));
        present();
        expectBlend(5, 5, 255, alpha, 0);
        expectBlend(20, 5, 96, alpha, 0);

        clear(headless::argb(96, 96, 96));
        draw(screen, 10, 0, D3DCOLOR_ARGB(alpha, 255, 255, 255));
        present();
        EXPECT_EQ(at(5, 5), headless::argb(96, 96, 96));
        expectBlend(500, 5, 96, alpha, 10);
    }
}

// A faded picture over other drawing (the in-game menu over the frozen level) is SDL's blend of the picture
// at that alpha, pixel for pixel, as the faded picture over a cleared frame already is; see-through pixels
// of the picture leave what lies under them.
TEST_F(HeadlessFrames, FadedPictureOverDrawingIsSdlsBlendAtThatAlpha) {
    const auto under = [](int x, int y) {
        return headless::argb((x * 7) % 256, (y * 3) % 256, (x + y) % 256);
    };
    const auto top = [](int x, int y) {
        if (x % 97 == 3) return key;
        return headless::argb((x * 5 + y) % 256, 255 - y % 256, (x * y) % 256);
    };
    IDirect3DTexture9* world = picture("world.bmp", 1024, 768, under);
    IDirect3DTexture9* overlay = picture("overlay.bmp", 1024, 768, top);

    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* faded = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* below = static_cast<std::uint32_t*>(expected->pixels);
    auto* above = static_cast<std::uint32_t*>(faded->pixels);
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            below[y * 1024 + x] = under(x, y);
            const std::uint32_t c = top(x, y);
            above[y * 1024 + x] = c == key ? 0u : c;
        }
    }
    SDL_SetSurfaceBlendMode(faded, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(faded, 200);
    ASSERT_EQ(SDL_BlitSurface(faded, nullptr, expected, nullptr), 0);

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(
            frame);  // the second frame draws the same again, over the frame buffer kept from the first
        clear(headless::argb(96, 96, 96));
        draw(world, 0, 0);
        draw(overlay, 0, 0, D3DCOLOR_ARGB(200, 255, 255, 255));
        present();
        int differing = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (at(x, y) != (below[y * 1024 + x] | 0xFF000000u) && differing++ < 5)
                    ADD_FAILURE() << x << "," << y << ": " << std::hex << at(x, y) << " not "
                                  << below[y * 1024 + x];
            }
        }
        EXPECT_EQ(differing, 0);
    }
    SDL_FreeSurface(expected);
    SDL_FreeSurface(faded);
}

// A picture file is read when first drawn, and given back when it has not been drawn for a while: what it
// shows then is what its file holds when it is drawn again. A file that can no longer be read is drawn as
// missing, and the rest of the frame is drawn.
TEST_F(HeadlessFrames, PictureIsReadWhenDrawnAndAgainAfterAWhileUndrawn) {
    const std::uint32_t grey = headless::argb(96, 96, 96);
    IDirect3DTexture9* changing =
        picture("changing.bmp", 8, 8, [](int, int) { return headless::argb(0, 0, 200); });
    IDirect3DTexture9* steady =
        picture("steady.bmp", 8, 8, [](int, int) { return headless::argb(0, 200, 0); });
    // Changed before its first draw: the texture shows the file as it is when drawn.
    headless::writeBmp(scratch.path() / "changing.bmp", 8, 8,
                       [](int, int) { return headless::argb(200, 0, 0); });
    const auto frame = [&](bool drawChanging) {
        clear(grey);
        if (drawChanging) draw(changing, 0, 0);
        draw(steady, 20, 0);
        present();
    };
    frame(true);
    EXPECT_EQ(at(0, 0), headless::argb(200, 0, 0));
    headless::writeBmp(scratch.path() / "changing.bmp", 8, 8,
                       [](int, int) { return headless::argb(0, 0, 200); });
    // Drawn every frame, it is decoded once and held, for far longer than a picture is kept undrawn.
    for (int drawn = 0; drawn < 200; ++drawn) {
        frame(true);
        ASSERT_EQ(at(0, 0), headless::argb(200, 0, 0)) << "read again while drawn, frame " << drawn;
    }
    for (int undrawn = 0; undrawn < 200; ++undrawn) frame(false);
    frame(true);
    EXPECT_EQ(at(0, 0), headless::argb(0, 0, 200)) << "read again after a while undrawn";

    for (int undrawn = 0; undrawn < 200; ++undrawn) frame(false);
    std::filesystem::remove(scratch.path() / "changing.bmp");
    frame(true);
    EXPECT_EQ(at(0, 0), grey);
    EXPECT_EQ(at(20, 0), headless::argb(0, 200, 0));
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(changing->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 8u);
}

// A picture given back after a while undrawn is read again as its file now is: a see-through picture whose
// see-through part moved shows its new part (its run-length copy and opaque runs made again, not those of
// the pixels given back); a file of another size than the texture's is drawn as missing.
TEST_F(HeadlessFrames, APictureGivenBackIsReadAgainAsItsFileNowIs) {
    const std::uint32_t grey = headless::argb(96, 96, 96);
    const std::uint32_t keyColour = headless::argb(96, 128, 224), red = headless::argb(200, 0, 0),
                        green = headless::argb(0, 200, 0);
    IDirect3DTexture9* seeThrough =
        picture("see-through.bmp", 8, 8, [&](int x, int) { return x < 4 ? keyColour : red; });
    IDirect3DTexture9* resized = picture("resized.bmp", 8, 8, [&](int, int) { return red; });
    const auto frame = [&](bool drawBoth) {
        clear(grey);
        if (drawBoth) {
            draw(seeThrough, 0, 0);
            draw(resized, 20, 0);
        }
        present();
    };
    frame(true);
    ASSERT_EQ(at(0, 0), grey);
    ASSERT_EQ(at(5, 0), red);
    ASSERT_EQ(at(20, 0), red);

    for (int undrawn = 0; undrawn < 200; ++undrawn) frame(false);  // both given back
    headless::writeBmp(scratch.path() / "see-through.bmp", 8, 8,
                       [&](int x, int) { return x < 4 ? green : keyColour; });
    headless::writeBmp(scratch.path() / "resized.bmp", 16, 16, [&](int, int) { return green; });
    // The sprite says once that the picture can no longer be read, then draws it as missing.
    const D3DXVECTOR3 there(20.0f, 0.0f, 0.0f);
    sprite->Begin(D3DXSPRITE_ALPHABLEND);
    EXPECT_EQ(sprite->Draw(resized, nullptr, nullptr, &there, 0xFFFFFFFF), D3DXERR_INVALIDDATA);
    EXPECT_EQ(sprite->Draw(resized, nullptr, nullptr, &there, 0xFFFFFFFF), D3D_OK);
    sprite->End();
    frame(true);
    EXPECT_EQ(at(0, 0), green);
    EXPECT_EQ(at(3, 7), green);
    EXPECT_EQ(at(5, 0), grey) << "the see-through part is where the file has it now";
    EXPECT_EQ(at(20, 0), grey) << "a picture of another size is drawn as missing";
    EXPECT_EQ(at(30, 0), grey);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(resized->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 8u);
}

// A frame is drawn whole when it is presented, as it was asked for: a picture released after its draw is
// still in it, a clear of the whole frame hides what was drawn before it, a see-through picture under an
// opaque one drawn after it is hidden there and shows beside it, a picture over the opaque one shows over
// it, and a cleared rectangle goes over what was drawn before it and under what comes after.
TEST_F(HeadlessFrames, FrameIsDrawnInTheOrderAskedWhenPresented) {
    const std::uint32_t grey = headless::argb(96, 96, 96);
    const std::uint32_t red = headless::argb(200, 0, 0);
    const std::uint32_t green = headless::argb(0, 200, 0);
    IDirect3DTexture9* opaque =
        picture("green.bmp", 20, 20, [](int, int) { return headless::argb(0, 200, 0); });
    IDirect3DTexture9* keyed = picture("keyed.bmp", 40, 10, [](int x, int) {
        return x % 2 ? headless::argb(96, 128, 224) : headless::argb(200, 0, 0);
    });
    headless::writeBmp(scratch.path() / "gone.bmp", 10, 10,
                       [](int, int) { return headless::argb(0, 0, 200); });
    IDirect3DTexture9* gone = loadPicture(L"gone.bmp", key);
    ASSERT_NE(gone, nullptr);

    draw(keyed, 500, 500);
    clear(grey);
    draw(gone, 300, 300);
    gone->Release();
    draw(keyed, 0, 5);
    draw(opaque, 0, 0);
    draw(keyed, 10, 0);
    const D3DRECT strip{0, 18, 1024, 19};
    ASSERT_EQ(device->Clear(1, &strip, D3DCLEAR_TARGET, headless::argb(1, 2, 3), 1.0f, 0), D3D_OK);
    draw(keyed, 30, 14);
    present();

    EXPECT_EQ(at(305, 305), headless::argb(0, 0, 200)) << "released after its draw";
    EXPECT_EQ(at(500, 500), grey) << "drawn before the clear";
    EXPECT_EQ(at(2, 6), green) << "under the opaque picture drawn after it";
    EXPECT_EQ(at(22, 6), red) << "beside it";
    EXPECT_EQ(at(23, 6), grey);
    EXPECT_EQ(at(10, 2), red) << "over the opaque picture";
    EXPECT_EQ(at(11, 2), green);
    EXPECT_EQ(at(5, 18), headless::argb(1, 2, 3)) << "a cleared rectangle over the opaque picture";
    EXPECT_EQ(at(5, 17), green);
    EXPECT_EQ(at(30, 18), red) << "drawn after the cleared rectangle";
    EXPECT_EQ(at(31, 18), headless::argb(1, 2, 3));
}
