#include "game/play/CollisionContext.h"

#include "core/Game.h"
#include "world/GameWorld.h"

std::unique_ptr<CollisionContext> createCollisionContext(Game& game) {
    auto context = std::make_unique<CollisionContext>();
    // Without a level there is no player character; the rules then leave the player alone.
    context->player = game.world->spriteManager.player;
    context->playerPhysics = context->player ? &context->player->physics : nullptr;
    context->snowballs = &game.snowballs;
    context->viewport = &game.world->viewport;
    context->gameOverOverlay = GuiOverlay{};
    return context;
}
