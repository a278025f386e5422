// The sprite batch: textured rectangles in screen pixels, drawn in call order, a batch per texture.
#pragma once

#include <d3dx9.h>

#include <vector>

#include "com_object.h"

class Sprite final : public ComObject<ID3DXSprite> {
public:
    explicit Sprite(IDirect3DDevice9& device);
    ~Sprite() override;

    HRESULT WINAPI GetDevice(IDirect3DDevice9** device) override;
    HRESULT WINAPI GetTransform(D3DXMATRIX* transform) override;
    HRESULT WINAPI SetTransform(const D3DXMATRIX* transform) override;
    // Sprites in a 3-D scene are not drawn by this batch.
    HRESULT WINAPI SetWorldViewRH(const D3DXMATRIX*, const D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetWorldViewLH(const D3DXMATRIX*, const D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT WINAPI Begin(DWORD flags) override;
    HRESULT WINAPI Draw(IDirect3DTexture9* texture, const RECT* source, const D3DXVECTOR3* center,
                        const D3DXVECTOR3* position, D3DCOLOR color) override;
    HRESULT WINAPI Flush() override;
    HRESULT WINAPI End() override;
    HRESULT WINAPI OnLostDevice() override;
    HRESULT WINAPI OnResetDevice() override;

    // Pretransformed: x and y are screen pixels, with no lighting or transform of the device's.
    struct Vertex {
        float x, y, z, rhw;
        D3DCOLOR color;
        float u, v;
    };

private:
    void setDrawingStates(bool alphaBlend);
    HRESULT drawBatch();

    ComHeld<IDirect3DDevice9> device;
    // The device's state before Begin, put back by End; made again after a reset, as Direct3D asks.
    ComHeld<IDirect3DStateBlock9> savedState;
    DWORD beginFlags = 0;
    bool begun = false;
    D3DXMATRIX transform;
    ComHeld<IDirect3DTexture9> batchTexture;
    UINT batchTextureWidth = 0;
    UINT batchTextureHeight = 0;
    std::vector<Vertex> batch;
};
