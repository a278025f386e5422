// Window, message and input calls of the Win32 user interface that the game makes.
#pragma once

#include "windows.h"

// Key polling, added for the keyboard controls' strike test; the input service's full set joins these.
#define VK_LBUTTON 0x01
#define VK_SHIFT 0x10
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27

SHORT WINAPI GetAsyncKeyState(int vKey);
