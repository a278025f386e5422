#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What both program entries do with their arguments (those after the program's name): the usage, the
// version, or the game started in its own folder with its log where it can be written. The exit code: 0,
// 1 when the game cannot start, 2 for an argument not understood.
int kivarroMain(HINSTANCE instance, int showCommand, const std::vector<std::wstring>& arguments);
