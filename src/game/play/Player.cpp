/*
 * Builds the player's sprite type and its one sprite, then hands both to the world's sprite
 * manager. The pictures are loaded first, and the ids that come back are matched by name to the
 * frame lists, so the animation states hold texture ids rather than names. The textures share a
 * manager with the world's pictures, whose ids must equal their places, so those have to be
 * registered before createPlayer runs.
 */
#include "game/play/Player.h"

#include <memory>
#include <string>
#include <vector>

#include "core/CopyWideText.h"
#include "core/Game.h"
#include "graphics/GameGraphics.h"
#include "world/GameWorld.h"
#include "world/PlayerStates.h"

namespace {

struct StateFrames {
    const wchar_t* name;
    std::vector<const wchar_t*> frames;
};

// The frame pictures in load order; the player's texture ids follow this order.
std::vector<std::wstring> framePictures() {
    // The ranges add up to 48 pictures, each listed once even where a state shows it several
    // times. For example, zero_0_2 lands at index 4 and zero_4_2 at index 18.
    std::vector<std::wstring> names = {L"zero_3_0", L"zero_3_1", L"zero_5_0", L"zero_5_1"};
    for (int i = 2; i <= 15; ++i) names.push_back(L"zero_0_" + std::to_wstring(i));
    for (int i = 2; i <= 15; ++i) names.push_back(L"zero_4_" + std::to_wstring(i));
    for (int i = 0; i <= 4; ++i) names.push_back(L"zero_2_" + std::to_wstring(i));
    for (int i = 0; i <= 4; ++i) names.push_back(L"zero_9_" + std::to_wstring(i));
    for (int i = 0; i <= 2; ++i) names.push_back(L"zero_1_" + std::to_wstring(i));
    for (int i = 0; i <= 2; ++i) names.push_back(L"zero_7_" + std::to_wstring(i));
    return names;
}

// The eight states in the order of their numbers. The running lists skip frames 11 and 12.
const std::vector<StateFrames>& playerStates() {
    // Built on the first call and kept. createPlayer adds the states in this order without passing
    // a number, so moving an entry changes which animation a state number selects.
    static const std::vector<StateFrames> states = {
        {L"STANDING RIGHT",
         {L"zero_3_0", L"zero_3_1", L"zero_3_0", L"zero_3_0", L"zero_3_1", L"zero_3_0", L"zero_3_1"}},
        {L"RUNNING RIGHT",
         {L"zero_0_2", L"zero_0_3", L"zero_0_4", L"zero_0_5", L"zero_0_6", L"zero_0_7", L"zero_0_8",
          L"zero_0_9", L"zero_0_10", L"zero_0_13", L"zero_0_14", L"zero_0_15"}},
        {L"STANDING LEFT",
         {L"zero_5_0", L"zero_5_1", L"zero_5_0", L"zero_5_0", L"zero_5_1", L"zero_5_0", L"zero_5_1"}},
        {L"RUNNING LEFT",
         {L"zero_4_2", L"zero_4_3", L"zero_4_4", L"zero_4_5", L"zero_4_6", L"zero_4_7", L"zero_4_8",
          L"zero_4_9", L"zero_4_10", L"zero_4_13", L"zero_4_14", L"zero_4_15"}},
        {L"JUMPING RIGHT", {L"zero_2_0", L"zero_2_1", L"zero_2_2", L"zero_2_3", L"zero_2_4"}},
        {L"JUMPING LEFT", {L"zero_9_0", L"zero_9_1", L"zero_9_2", L"zero_9_3", L"zero_9_4"}},
        {L"ATTACKING RIGHT", {L"zero_1_0", L"zero_1_1", L"zero_1_2"}},
        {L"ATTACKING LEFT", {L"zero_7_0", L"zero_7_1", L"zero_7_2"}},
    };
    return states;
}

}  // namespace

void createPlayer(Game& game) {
    TextureManager& textures = game.graphics->worldTextureManager();
    SpriteManager& sprites = game.world->spriteManager;

    auto type = std::make_unique<SpriteType>();
    const std::vector<std::wstring> pictures = framePictures();
    std::vector<std::int32_t> ids;
    for (const std::wstring& picture : pictures) {
        ids.push_back(
            textures.loadTexture(copyWideText(L"textures/world/sprites/zero/" + picture + L".bmp")));
        type->addTexture(ids.back());
    }
    // Relies on ids and pictures having grown in step, so one index serves both. The comparison is
    // by text, not by pointer, and a name that is not in the list gives -1.
    auto idOf = [&](const wchar_t* picture) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i] == picture) return ids[i];
        }
        return -1;
    };
    type->width = 64;
    type->height = 64;
    // This is the starting value: the key handler sets 6 on this same type when a run or jump key
    // is pressed.
    type->animationPeriod = 60;
    for (const StateFrames& state : playerStates()) {
        std::vector<std::int32_t> frames;
        for (const wchar_t* picture : state.frames) frames.push_back(idOf(picture));
        type->addAnimationState(copyWideText(state.name), std::move(frames));
    }

    auto player = std::make_unique<AnimatedSprite>();
    player->physics.x = 200;
    player->physics.y = 650;
    // Repeats the position in physics and the size in the type, so the three must be changed
    // together.
    player->boundingBox = BoundingBox{200, 650, 64, 64};
    player->spriteType = type.get();
    player->currentState = playerState::standingRight;
    player->facingRight = true;
    player->showFirstFrame();

    // The raw pointers were taken before these moves, which empty the unique_ptrs but leave the
    // objects where they are.
    sprites.addSpriteType(std::move(type));
    sprites.player = player.get();
    sprites.addSprite(std::move(player));
}
