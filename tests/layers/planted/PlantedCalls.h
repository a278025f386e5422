#pragma once

// Two small libraries for the call check's own test: the lower one calls up, which the check must name.
int lowerHelper();
int upperHelper();
