#pragma once

class Game;
class GuiScreen;
class TextureManager;
struct CollisionContext;

// Every menu screen is built here, from the button tables of MenuScreens.cpp.

// Sets the text and transparent colours, registers the GUI pictures, creates the cursor and the seven
// screens, one per game state from MainMenu to GameOver.
void buildMenuScreens(Game& game);
// Fills the in-game menu screen and changes to PausedMenu.
void buildInGameMenu(Game& game);
// Fills the game-over screen with its picture and its two buttons, through the context's fields.
void buildGameOverScreen(CollisionContext& context, GuiScreen& screen, const TextureManager& textures);
