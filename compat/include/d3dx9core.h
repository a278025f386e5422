// D3DX sprite batch and font.
#pragma once

#include "d3d9.h"
#include "d3dx9math.h"

// Declares the sprite batch and the font that draw on a Direct3D device, and the functions that
// create them from it. Both hold device resources, so OnLostDevice has to be called on each before
// the device is reset and OnResetDevice after it succeeds. The flags are single bits, joined with
// | for Begin.
#define D3DXSPRITE_DONOTSAVESTATE (1 << 0)
#define D3DXSPRITE_DONOTMODIFY_RENDERSTATE (1 << 1)
#define D3DXSPRITE_OBJECTSPACE (1 << 2)
#define D3DXSPRITE_BILLBOARD (1 << 3)
#define D3DXSPRITE_ALPHABLEND (1 << 4)
#define D3DXSPRITE_SORT_TEXTURE (1 << 5)
#define D3DXSPRITE_SORT_DEPTH_FRONTTOBACK (1 << 6)
#define D3DXSPRITE_SORT_DEPTH_BACKTOFRONT (1 << 7)

// Draw is valid only between Begin and End, and batched pictures may not reach the device before
// End.
struct ID3DXSprite : public IUnknown {
    virtual HRESULT WINAPI OnLostDevice() = 0;
    virtual HRESULT WINAPI OnResetDevice() = 0;
    virtual HRESULT WINAPI Begin(DWORD Flags) = 0;
    // A null pSrcRect means the whole texture; a null pCenter or pPosition means the origin.
    virtual HRESULT WINAPI Draw(LPDIRECT3DTEXTURE9 pTexture, const RECT* pSrcRect, const D3DXVECTOR3* pCenter,
                                const D3DXVECTOR3* pPosition, D3DCOLOR Color) = 0;
    virtual HRESULT WINAPI End() = 0;

protected:
    ~ID3DXSprite() = default;
};
typedef ID3DXSprite* LPD3DXSPRITE;

struct ID3DXFont : public IUnknown {
    // Returns the height of the drawn text in pixels, 0 on failure.
    virtual INT WINAPI DrawTextW(LPD3DXSPRITE pSprite, LPCWSTR pString, INT Count, LPRECT pRect, DWORD Format,
                                 D3DCOLOR Color) = 0;
    virtual HRESULT WINAPI OnLostDevice() = 0;
    virtual HRESULT WINAPI OnResetDevice() = 0;

protected:
    ~ID3DXFont() = default;
};
typedef ID3DXFont* LPD3DXFONT;

HRESULT WINAPI D3DXCreateSprite(LPDIRECT3DDEVICE9 pDevice, LPD3DXSPRITE* ppSprite);
HRESULT WINAPI D3DXCreateFontW(LPDIRECT3DDEVICE9 pDevice, INT Height, UINT Width, UINT Weight, UINT MipLevels,
                               BOOL Italic, DWORD CharSet, DWORD OutputPrecision, DWORD Quality,
                               DWORD PitchAndFamily, LPCWSTR pFaceName, LPD3DXFONT* ppFont);
