// The shortest decimal text that reads back as the same float, as std::to_chars writes it, for standard
// libraries whose to_chars takes no floating-point numbers (the browser build's libc++).
#pragma once

#include <string>

// A finite number only.
std::string shortestFloatText(float number);
