// The subset of Direct3D 9 that the game calls: the Direct3D object with the adapter's display modes, the
// device, its back buffer and textures. Method order within each interface follows the documented one.
#pragma once

#include "d3d9types.h"
#include "unknwn.h"
#include "windows.h"
#include "wingdi.h"

// Declares the abstract interfaces through which the game reaches the graphics device, with the
// result codes they answer. Control starts at Direct3DCreate9, whose object lists display modes
// and creates the device; the device then clears, draws scenes, presents and hands out its back
// buffer. Each interface derives from IUnknown, so lifetimes are managed by reference counting.
#define D3D_SDK_VERSION 32
#define D3DADAPTER_DEFAULT 0

#define D3DCREATE_SOFTWARE_VERTEXPROCESSING 0x00000020L
#define D3DCREATE_HARDWARE_VERTEXPROCESSING 0x00000040L

#define _FACD3D 0x876
// Sets the failure bit, the facility and the code: 2152 is 0x868, so D3DERR_DEVICELOST is
// 0x88760868.
#define MAKE_D3DHRESULT(code) ((HRESULT)((1u << 31) | (_FACD3D << 16) | (code)))
#define D3D_OK S_OK
#define D3DERR_OUTOFVIDEOMEMORY MAKE_D3DHRESULT(380)
#define D3DERR_DEVICELOST MAKE_D3DHRESULT(2152)
#define D3DERR_DEVICENOTRESET MAKE_D3DHRESULT(2153)
#define D3DERR_NOTAVAILABLE MAKE_D3DHRESULT(2154)
#define D3DERR_INVALIDCALL MAKE_D3DHRESULT(2156)

struct IDirect3DSurface9 : public IUnknown {
    virtual HRESULT WINAPI GetDesc(D3DSURFACE_DESC* pDesc) = 0;

protected:
    // Protected and not virtual, so deleting through an interface pointer does not compile;
    // callers use Release.
    ~IDirect3DSurface9() = default;
};

struct IDirect3DTexture9 : public IUnknown {
    virtual HRESULT WINAPI GetLevelDesc(UINT Level, D3DSURFACE_DESC* pDesc) = 0;

protected:
    ~IDirect3DTexture9() = default;
};

// A frame runs BeginScene, drawing, EndScene, Present. After a loss, TestCooperativeLevel answers
// D3DERR_DEVICELOST until the device can be restored, then D3DERR_DEVICENOTRESET, at which point
// Reset is due.
struct IDirect3DDevice9 : public IUnknown {
    virtual HRESULT WINAPI TestCooperativeLevel() = 0;
    virtual HRESULT WINAPI Reset(D3DPRESENT_PARAMETERS* pPresentationParameters) = 0;
    virtual HRESULT WINAPI Present(const RECT* pSourceRect, const RECT* pDestRect, HWND hDestWindowOverride,
                                   const RGNDATA* pDirtyRegion) = 0;
    // The surface comes with a reference that the caller has to release, and one still held makes
    // a later Reset fail.
    virtual HRESULT WINAPI GetBackBuffer(UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type,
                                         IDirect3DSurface9** ppBackBuffer) = 0;
    virtual HRESULT WINAPI BeginScene() = 0;
    virtual HRESULT WINAPI EndScene() = 0;
    virtual HRESULT WINAPI Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float Z,
                                 DWORD Stencil) = 0;
    virtual HRESULT WINAPI SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value) = 0;

protected:
    ~IDirect3DDevice9() = default;
};

struct IDirect3D9 : public IUnknown {
    virtual UINT WINAPI GetAdapterModeCount(UINT Adapter, D3DFORMAT Format) = 0;
    // Mode runs from 0 to GetAdapterModeCount - 1 for the same adapter and format.
    virtual HRESULT WINAPI EnumAdapterModes(UINT Adapter, D3DFORMAT Format, UINT Mode,
                                            D3DDISPLAYMODE* pMode) = 0;
    virtual HRESULT WINAPI CreateDevice(UINT Adapter, D3DDEVTYPE DeviceType, HWND hFocusWindow,
                                        DWORD BehaviorFlags, D3DPRESENT_PARAMETERS* pPresentationParameters,
                                        IDirect3DDevice9** ppReturnedDeviceInterface) = 0;

protected:
    ~IDirect3D9() = default;
};

typedef IDirect3D9* LPDIRECT3D9;
typedef IDirect3DDevice9* LPDIRECT3DDEVICE9;
typedef IDirect3DSurface9* LPDIRECT3DSURFACE9;
typedef IDirect3DTexture9* LPDIRECT3DTEXTURE9;

IDirect3D9* WINAPI Direct3DCreate9(UINT SDKVersion);
