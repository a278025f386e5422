#pragma once

#include <cstdio>
#include <string>

// Writes the text to stdout or stderr and flushes it: UTF-8 on Linux, whatever the locale; on Windows
// through the C library's wide output.
void printText(std::FILE* stream, const std::wstring& text);
