// The subset of DirectSound 8 that the game calls: the DirectSound object and its secondary buffers. Method
// order within each interface follows the documented one.
#pragma once

#include "mmsystem.h"
#include "unknwn.h"
#include "windows.h"

typedef const GUID* LPCGUID;
typedef IUnknown* LPUNKNOWN;

#define _FACDS 0x878
// Bit 31 makes the value negative once cast to HRESULT, so FAILED() catches it; code 120, for
// example, gives 0x88780078.
#define MAKE_DSHRESULT(code) ((HRESULT)((1u << 31) | (_FACDS << 16) | (code)))
#define DS_OK S_OK
#define DSERR_ALLOCATED MAKE_DSHRESULT(10)
#define DSERR_CONTROLUNAVAIL MAKE_DSHRESULT(30)
#define DSERR_INVALIDPARAM E_INVALIDARG
#define DSERR_INVALIDCALL MAKE_DSHRESULT(50)
#define DSERR_GENERIC E_FAIL
#define DSERR_BADFORMAT MAKE_DSHRESULT(100)
#define DSERR_OUTOFMEMORY E_OUTOFMEMORY
#define DSERR_NODRIVER MAKE_DSHRESULT(120)
#define DSERR_BUFFERLOST MAKE_DSHRESULT(150)

#define DSSCL_NORMAL 0x00000001
#define DSSCL_PRIORITY 0x00000002

#define DSBCAPS_PRIMARYBUFFER 0x00000001
#define DSBCAPS_STATIC 0x00000002
#define DSBCAPS_CTRLVOLUME 0x00000080
#define DSBCAPS_GLOBALFOCUS 0x00008000
#define DSBCAPS_GETCURRENTPOSITION2 0x00010000

#define DSBPLAY_LOOPING 0x00000001

// These are bits that combine: a looping buffer that plays reports 1 | 4 = 5, so test with &
// rather than ==.
#define DSBSTATUS_PLAYING 0x00000001
#define DSBSTATUS_BUFFERLOST 0x00000002
#define DSBSTATUS_LOOPING 0x00000004

#define DSBLOCK_ENTIREBUFFER 0x00000002

#define DSBSIZE_MIN 4
#define DSBSIZE_MAX 0x0FFFFFFF

// Hundredths of a decibel, attenuation only. AudioMixer::gainOf turns 0 into 65536 (full), -2000
// into 6554 (a tenth) and -10000 into 0.
#define DSBVOLUME_MIN -10000
#define DSBVOLUME_MAX 0

typedef struct _DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    LPWAVEFORMATEX lpwfxFormat;
    GUID guid3DAlgorithm;
} DSBUFFERDESC, *LPDSBUFFERDESC;
typedef const DSBUFFERDESC* LPCDSBUFFERDESC;

struct IDirectSoundBuffer : public IUnknown {
    virtual HRESULT WINAPI GetStatus(LPDWORD pdwStatus) = 0;
    // The buffer is circular, so a range past its end comes back in two pieces: 400 bytes from
    // offset 800 of a 1000-byte buffer are 200 at the end and 200 at the start. Without a wrap the
    // second pointer is null. Pass both pieces back to Unlock.
    virtual HRESULT WINAPI Lock(DWORD dwOffset, DWORD dwBytes, LPVOID* ppvAudioPtr1, LPDWORD pdwAudioBytes1,
                                LPVOID* ppvAudioPtr2, LPDWORD pdwAudioBytes2, DWORD dwFlags) = 0;
    virtual HRESULT WINAPI Play(DWORD dwReserved1, DWORD dwPriority, DWORD dwFlags) = 0;
    // Counted in bytes, unlike Voice::position, which counts frames: frame 100 of 16-bit mono is
    // byte 200. Stop does not rewind, so a restart from the beginning needs a 0 here before Play.
    virtual HRESULT WINAPI SetCurrentPosition(DWORD dwNewPosition) = 0;
    virtual HRESULT WINAPI SetVolume(LONG lVolume) = 0;
    virtual HRESULT WINAPI Stop() = 0;
    virtual HRESULT WINAPI Unlock(LPVOID pvAudioPtr1, DWORD dwAudioBytes1, LPVOID pvAudioPtr2,
                                  DWORD dwAudioBytes2) = 0;

protected:
    // Repeated in each interface because an implicit destructor would be public and let delete
    // bypass the reference count.
    ~IDirectSoundBuffer() = default;
};

struct IDirectSound8 : public IUnknown {
    virtual HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC pcDSBufferDesc, IDirectSoundBuffer** ppDSBuffer,
                                             LPUNKNOWN pUnkOuter) = 0;
    // The duplicate shares the original's sample memory, so writing through one changes both,
    // while position, volume and play state are separate.
    virtual HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* pDSBufferOriginal,
                                                IDirectSoundBuffer** ppDSBufferDuplicate) = 0;
    virtual HRESULT WINAPI SetCooperativeLevel(HWND hwnd, DWORD dwLevel) = 0;

protected:
    ~IDirectSound8() = default;
};

typedef IDirectSound8* LPDIRECTSOUND8;
typedef IDirectSoundBuffer* LPDIRECTSOUNDBUFFER;

HRESULT WINAPI DirectSoundCreate8(LPCGUID lpcGuidDevice, LPDIRECTSOUND8* ppDS8, LPUNKNOWN pUnkOuter);
