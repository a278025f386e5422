#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/play/Snowballs.h"
#include "gui/GuiButton.h"
#include "gui/GuiOverlay.h"

class Game;
class GuiScreen;
class TextureManager;
class ButtonEventHandler;
struct AnimatedSprite;
struct PhysicalProperties;
struct Viewport;

// References and working values of the rules of a frame of play, built anew with each level.
struct CollisionContext {
    AnimatedSprite* player = nullptr;
    PhysicalProperties* playerPhysics = nullptr;
    Viewport* viewport = nullptr;
    std::vector<Snowball>* snowballs = nullptr;
    GuiScreen* gameOverScreen = nullptr;
    TextureManager* guiTextures = nullptr;
    GuiOverlay gameOverOverlay;
    // The handler of the last game over's buttons, kept alive by the game-over screen; nothing reads it here.
    ButtonEventHandler* buttonHandler = nullptr;
    std::shared_ptr<GuiButton> exitButton;
    std::shared_ptr<GuiButton> newGameButton;
    Snowball currentSnowball;  // the snowball the collision test is looking at; written, nothing reads it
    float snowballX = 0;
    float snowballY = 0;
    float snowballWidth = 0;
    float snowballHeight = 0;
    float snowballVelocityX = 0;
    double timeToContact = 0;
    std::int32_t gameOverTextureId = 0;
    std::int32_t exitTextureId = 0;
    std::int32_t exitMouseOverTextureId = 0;
    std::int32_t newGameTextureId = 0;
    std::int32_t newGameMouseOverTextureId = 0;
    std::wstring exitCommand;
    std::wstring newGameCommand;
};

std::unique_ptr<CollisionContext> createCollisionContext(Game& game);
