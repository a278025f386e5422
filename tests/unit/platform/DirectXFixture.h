// A Game whose graphics service is the real DirectXGraphics on the headless device.
#pragma once

#include <compat/testing.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "platform/DirectXGraphics.h"
#include "platform/DirectXTextureManager.h"
#include "support/HeadlessPictures.h"

// SetUp switches to headless mode and clears the state of earlier tests before it builds anything.
// The game owns the graphics service, and the raw graphics pointer is only a view of it, valid
// until TearDown resets the game. TearDown releases the device objects first, while their owner
// still exists. SetUp stops after initGraphics, so a derived test can inject failures or display
// modes before it calls startUp.
class DirectXGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
        scratch = std::make_unique<headless::ScratchFolder>("d3d");
        game = std::make_unique<Game>();
        auto service = std::make_unique<DirectXGraphics>(*game);
        graphics = service.get();
        game->graphics = std::move(service);
        graphics->initGraphics();
    }

    void TearDown() override {
        graphics->releaseAll();
        game.reset();
        scratch.reset();
        compat::testing::resetAll();
    }

    // Start-up's share of the graphics, then the colours the menu set-up sets.
    void startUp(bool fullScreen = false) {
        graphics->startUp(nullptr, fullScreen);
        graphics->makeFont(20);
        graphics->setTextColor(200, 100, 200);
        graphics->setTransparentColor(96, 128, 224);
    }

    std::string log() const { return headless::readFile(scratch->path() / "DebugOutput.txt"); }

    DirectXTextureManager& gui() const {
        // The cast is unchecked; it holds because SetUp installs a DirectXGraphics.
        return static_cast<DirectXTextureManager&>(graphics->guiTextureManager());
    }
    DirectXTextureManager& world() const {
        return static_cast<DirectXTextureManager&>(graphics->worldTextureManager());
    }

    std::wstring solidPicture(const std::string& name, int width, int height, std::uint32_t colour) const {
        headless::writeSolidBmp(scratch->path() / name, width, height, colour);
        // Widening char by char is right for plain ASCII names only.
        return std::wstring(name.begin(), name.end());
    }

    static std::uint32_t pixel(int x, int y) { return compat::testing::presentedPixel(x, y); }

    // Opaque, with 0x60 = 96 in each channel.
    static constexpr std::uint32_t grey = 0xFF606060;

    std::unique_ptr<headless::ScratchFolder> scratch;
    std::unique_ptr<Game> game;
    DirectXGraphics* graphics = nullptr;
};
