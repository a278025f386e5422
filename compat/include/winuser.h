// Window, message and input calls of the Win32 user interface that the game makes.
#pragma once

#include "windows.h"
