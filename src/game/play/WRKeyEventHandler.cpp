#include "game/play/WRKeyEventHandler.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "core/DebugLog.h"
#include "core/Game.h"
#include "core/GameInput.h"
#include "core/GameSound.h"
#include "core/GameTimer.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/OptionsScreen.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameGraphics.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"
#include "world/PlayerStates.h"

namespace {

using namespace playerState;

constexpr int keyC = 0x43;
constexpr int keyM = 0x4D;

constexpr float runSpeedPerUpdate = 3;
constexpr float jumpImpulse = 25;
constexpr std::int32_t movingAnimationPeriod = 6;
constexpr std::int32_t fastestFps = 100;

// The key table read through the player's keys: an action is pressed or down when any of its keys is.
class Keys {
public:
    Keys(const GameInput& input, const KeyBindings& bindings) : table(input.keyStates), bindings(bindings) {}
    bool pressed(int key) const { return table[static_cast<std::size_t>(key)].pressedThisFrame; }
    bool down(int key) const { return table[static_cast<std::size_t>(key)].isDown; }
    bool pressed(KeyAction action) const {
        const auto& keys = bindings.keysOf(action);
        return std::any_of(keys.begin(), keys.end(), [&](std::uint8_t key) { return pressed(key); });
    }
    // Escape pauses whatever the player's pause key is: a focus loss and the pad's Start come as Escape.
    bool pausePressed() const { return pressed(alwaysPauseKey) || pressed(KeyAction::Pause); }
    bool down(KeyAction action) const {
        const auto& keys = bindings.keysOf(action);
        return std::any_of(keys.begin(), keys.end(), [&](std::uint8_t key) { return down(key); });
    }

private:
    const std::array<KeyState, 256>& table;
    const KeyBindings& bindings;
};

const KeyBindings& bindingsOf(const Game& game) {
    static const KeyBindings defaults;
    return game.records ? game.records->settings.keys : defaults;
}

// The same test as the input service's clicks: down at the time of asking and newly pressed this frame. The
// strike key is a press as the button is.
bool strikeClicked(const GameInput& input, const Keys& keys) {
    return (input.leftButtonDownNow() && keys.pressed(VK_LBUTTON)) || keys.pressed(KeyAction::Strike);
}

// The viewport follows the running player character, one pixel short of the level's far edges. On an axis
// where the level is no larger than the screen it stays at 0: the far edge's clamp would put it below 0,
// and the near edge's back, every frame.
void scrollViewport(GameWorld& world, const PhysicalProperties& physics, float runSpeed) {
    Viewport& view = world.viewport;
    const std::int32_t width = world.worldWidth;
    const std::int32_t height = world.worldHeight;
    view.x += static_cast<std::int32_t>(physics.velocityX + runSpeed);
    if (view.x < 0) {
        view.x = 0;
    } else if (view.x >= width - view.width) {
        view.x = std::max(0, width - view.width - 1);
    }
    if (view.y < 0) {
        view.y = 0;
    } else if (view.y >= height - view.height) {
        view.y = std::max(0, height - view.height - 1);
    }
}

void steerPlayer(Game& game, AnimatedSprite& player, const Keys& keys) {
    PhysicalProperties& physics = player.physics;
    BoundingBox& box = player.boundingBox;
    SpriteType& type = *player.spriteType;

    if (keys.pressed(KeyAction::RunLeft)) {
        player.currentState = runningLeft;
        player.frameIndex = 0;
        type.animationPeriod = movingAnimationPeriod;
        player.facingRight = false;
    }
    if (keys.pressed(KeyAction::RunRight)) {
        player.currentState = runningRight;
        player.frameIndex = 0;
        type.animationPeriod = movingAnimationPeriod;
        player.facingRight = true;
    }
    if (keys.pressed(KeyAction::Jump)) {
        // No new impulse in the air; the jump animation restarts all the same.
        if (!player.airborne) {
            physics.setVelocityY(physics.velocityY + physics.accelerationY - jumpImpulse);
            game.sound->playEffect(SoundEffect::Jump);
        }
        box.y = physics.y;
        type.animationPeriod = movingAnimationPeriod;
        player.frameIndex = 0;
        player.currentState = player.facingRight ? jumpingRight : jumpingLeft;
    }

    float runSpeed = 0;
    bool moving = false;
    if (keys.down(KeyAction::RunLeft)) {
        runSpeed = -runSpeedPerUpdate;
        physics.setVelocityX(runSpeed);
        box.x = physics.x;
        player.facingRight = false;
        moving = true;
    } else if (keys.down(KeyAction::RunRight)) {
        runSpeed = runSpeedPerUpdate;
        physics.setVelocityX(runSpeed);
        box.x = physics.x;
        player.facingRight = true;
        moving = true;
    } else {
        physics.setVelocityX(0);
    }

    if (strikeClicked(*game.input, keys)) {
        player.frameIndex = 0;
        player.currentState = player.facingRight ? attackingRight : attackingLeft;
        player.attacking = true;
        game.sound->playEffect(SoundEffect::Strike);
    }

    if (keys.pausePressed()) buildInGameMenu(game);

    if (moving) {
        scrollViewport(*game.world, physics, runSpeed);
    } else {
        player.frameIndex = 0;
        player.currentState = player.facingRight ? standingRight : standingLeft;
    }
}

void switchCursor(GuiCursor* shown, const TextureManager& textures) {
    if (!shown) return;
    const std::int32_t sword = textures.getTextureId(L"textures/gui/cursor/sword_cursor.bmp");
    const std::int32_t redSword = textures.getTextureId(L"textures/gui/cursor/red_sword_cursor.bmp");
    GuiCursor& cursor = *shown;
    cursor.activeTextureId = cursor.activeTextureId == sword ? redSword : sword;
}

// M: every sound off, or on again, in any state.
void toggleSound(GameSound& sound, DebugLog& log) {
    sound.setMuted(!sound.isMuted());
    log.write(sound.isMuted() ? L"\nSound off (M)." : L"\nSound on (M).");
}

void changeFrameRate(GameTimer& timer, const Keys& keys) {
    if (keys.down(VK_HOME)) {
        if (timer.targetFps < fastestFps) {
            ++timer.targetFps;
            timer.targetFrameMillis = 1000 / timer.targetFps;
        }
    } else if (keys.down(VK_END)) {
        if (timer.targetFps > 1) {
            --timer.targetFps;
            timer.targetFrameMillis = 1000 / timer.targetFps;
        }
    }
}

}  // namespace

void WRKeyEventHandler::handleKeys(Game& game) {
    if (game.currentState == OptionsScreen) handleOptionKeys(game, *game.input);
    const Keys keys(*game.input, bindingsOf(game));
    if (game.currentState == Playing) {
        AnimatedSprite* player = game.world->spriteManager.player;
        if (player && player->spriteType) {
            steerPlayer(game, *player, keys);
        } else if (keys.pausePressed()) {
            buildInGameMenu(game);  // a world without a player character still has its menu
        }
    } else if (game.currentState == PausedMenu && keys.pausePressed()) {
        // Escape leaves every menu, the pause key as well.
        game.changeState(Playing);
    }

    if (keys.pressed(keyC) && keys.down(VK_SHIFT))
        switchCursor(game.gui->cursor.get(), game.graphics->guiTextureManager());
    if (keys.pressed(keyM)) toggleSound(*game.sound, *game.debugLog);
    changeFrameRate(*game.timer, keys);
    // Said on screen while a rate key is held, also at the limits, where the rate stays.
    if (keys.down(VK_HOME) || keys.down(VK_END)) showFrameRate(game);
}

void WRKeyEventHandler::focusLost(Game& game) {
    // The pause on focus loss is the Escape pause: this pass reads as one with Escape pressed, so its
    // steps (the run, the viewport's scroll) are those of an Escape pass.
    if (game.currentState == Playing) game.input->keyStates[VK_ESCAPE] = KeyState{true, true, false};
}
