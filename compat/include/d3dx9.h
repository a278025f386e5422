// The D3DX 9 helpers the game calls: sprite batch, font, picture files.
#pragma once

#include "d3d9.h"
#include "d3dx9core.h"
#include "d3dx9math.h"
#include "d3dx9tex.h"
