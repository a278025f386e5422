/*
 * Calls from the lower library into the upper, returning 2.
 */
#include "PlantedCalls.h"

int lowerHelper() {
    return upperHelper() + 1;
}
