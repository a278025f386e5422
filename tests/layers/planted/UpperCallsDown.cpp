#include "PlantedCalls.h"

int upperHelper() {
    return 1;
}

// A call the right way, down the layers, which the check lets pass.
int upperUsesLower() {
    return lowerHelper();
}
