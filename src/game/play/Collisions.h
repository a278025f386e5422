#pragma once

class Game;
struct CollisionContext;

// Once per frame in Playing: gravity and landing, the level's horizontal bounds, and the snowball contacts.
void applyPhysicsAndCollisions(CollisionContext& context, Game& game);
// Fills the game-over screen and changes to GameOver.
void showGameOver(CollisionContext& context, Game& game);
