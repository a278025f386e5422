// kivarro-assetgen GAME_DIR GENERATED_DIR DESIGN_DIR: draws every picture of the game and writes it.
#include <cstdio>

#include "generator.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s GAME_DIR GENERATED_DIR DESIGN_DIR\n", argv[0]);
        return 2;
    }
    const assetgen::GeneratorOptions options{argv[1], argv[2], argv[3]};
    return assetgen::generateAssets(options) ? 0 : 1;
}
