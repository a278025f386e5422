#pragma once

class Game;

// Loads the player character's frames, builds its eight animation states and places it at 200, 650.
void createPlayer(Game& game);
