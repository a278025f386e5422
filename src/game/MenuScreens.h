#pragma once

class Game;

// Sets the text and transparent colours, registers the GUI pictures, creates the cursor and the seven
// screens, one per game state from MainMenu to GameOver.
void buildMenuScreens(Game& game);
