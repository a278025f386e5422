#pragma once

class Game;

// Builds the level from the registered design files into a just-cleared world. A level that cannot be built
// is reported to the player and in the log, and false is returned.
bool loadLevel(Game& game);
