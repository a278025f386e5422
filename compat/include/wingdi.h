// The GDI names that the D3DX font and the device's Present take: font attributes and opaque region and
// palette records (the game passes no region or palette, so those stay incomplete).
#pragma once

#include "windows.h"

#define FW_NORMAL 400
#define FW_SEMIBOLD 600
#define FW_BOLD 700

#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)

struct _RGNDATA;
typedef struct _RGNDATA RGNDATA;
struct tagPALETTEENTRY;
typedef struct tagPALETTEENTRY PALETTEENTRY;

// Stock objects: the game window's background brush.
typedef void* HGDIOBJ;
#define BLACK_BRUSH 4
HGDIOBJ WINAPI GetStockObject(int i);
