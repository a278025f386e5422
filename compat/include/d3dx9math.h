// The one D3DX vector the sprite batch takes.
#pragma once

#include "windows.h"

typedef struct D3DXVECTOR3 {
    D3DXVECTOR3() = default;
    D3DXVECTOR3(FLOAT fx, FLOAT fy, FLOAT fz) : x(fx), y(fy), z(fz) {}

    FLOAT x;
    FLOAT y;
    FLOAT z;
} D3DXVECTOR3;
